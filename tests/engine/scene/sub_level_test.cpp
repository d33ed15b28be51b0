/*
 * Builds sub-levels from one dense definition and checks their nodes, path links, zones and poses,
 * then destroys nested ones at random to look for leaks. The fixture's constructor packs the
 * assets, and Build() returns an instance whose owner decides when its contents leave the scene.
 * "yard" is the plain level; "house" and "town" are yards that also have an object animating the
 * next smaller level.
 */
#include <random>

#include "engine/animation/pose.h"
#include "engine/core/memory/heap_memory_pool.h"
#include "engine/scene/objects/path_link.h"
#include "engine/scene/objects/zone_object.h"
#include "engine/scene/sub_level_instance.h"
#include "tests/engine/scene/scene_fixture.h"

namespace Tresk {
namespace {

using namespace Testing;
using Authoring::ComponentSource;

constexpr uint64_t kStart = 101;
constexpr uint64_t kEnd = 102;
constexpr uint64_t kZone = 103;
constexpr uint64_t kActor = 104;
constexpr uint64_t kNobody = 999;

class SubLevelTest : public SceneFixture {
 protected:
  SubLevelTest() {
    package.Add("material", Authoring::MaterialSource{})
        .Add("skeleton", Authoring::SkeletonSource{{{"hip"}, {"knee", 0}}})
        .Add("mesh", Authoring::MeshSource{.subMeshes = {{Authoring::GeometrySource::Quad(), {"material"}}},
                                           .skeleton = "skeleton"})
        .Add("clip",
             Authoring::ClipSource{
                 .boneTracks = {{.bone = "knee", .targetId = kActor, .targetType = 1}, {.bone = "start"}}})
        .Add("moves", Authoring::AnimationSystemSource{{"clip"}, {{"layer", {{"entry", "clip"}}}}})
        .Add("yard", Yard());
    // The pairs chain the levels: a town contains a house, which contains a yard. The extra object
    // has id 0 and sits on the "end" node.
    for (const auto& [outer, inner] : {std::pair{"house", "yard"}, {"town", "house"}}) {
      Authoring::SubLevelSource source = Yard();
      source.gameObjects.push_back({"end", 0, {ComponentSource::SubLevelAnimation(inner, "moves")}});
      package.Add(outer, source);
    }
  }

  // Includes entries that cannot be resolved: a light on a node that does not exist, a link to an
  // unknown id, and a link from kActor, which is a game object and not a path object. "end" is a
  // child of "start", so it lies at x = 1 + 4 = 5.
  static Authoring::SubLevelSource Yard() {
    return {
        .nodes = {{"start", -1, At(1, 0, 0)}, {"end", 0, At(4, 0, 0)}},
        .staticObjects = {{.node = "start", .mesh = "mesh", .propertyClip = "clip"}},
        .cameras = {{"end"}},
        .lights = {{"end"}, {"no such node"}},
        .particleObjects = {{"start"}},
        .gameObjects = {{"end",
                         kActor,
                         {ComponentSource::Render("mesh"), ComponentSource::SkeletonAnimation("moves")}}},
        .pathObjects = {{"start", kStart}, {"end", kEnd}},
        .pathLinks = {{kStart, kEnd},
                      {kStart, kEnd, PathLinkType::Curved},
                      {kStart, kEnd, PathLinkType::Curved, {0, -2, 0}, {0, 2, 0}},
                      {kEnd, kEnd, PathLinkType::Curved},
                      {kStart, kNobody},
                      {kActor, kEnd}},
        .zoneObjects =
            {{"end", kZone, {{0, 1, 0}, {1, 2, 3}}, {{"trap", {Authoring::Property::Int("damage", 5)}}}}},
    };
  }

  PoolPtr<SubLevelInstance> Build(const char* name, SceneNode* parent = nullptr) {
    return MakePooled<SubLevelInstance>(Pools::scene, scene.get(), Resource(name), parent);
  }

  static Vector3 PointOf(const PathLink& link, float t) {
    Vector3 point;
    link.Evaluate(t, point);
    return point;
  }
};

// Both instances use the same names and ids, so the second one's actor is looked up through the
// instance and not through the scene.
TEST_F(SubLevelTest, EachInstanceBuildsOnItsOwnNodes) {
  const Transform above = At(0, 10, 0);
  const PoolPtr<SubLevelInstance> first = Build("yard");
  PoolPtr<SubLevelInstance> second = Build("yard", scene->CreateNode("above", &above));
  EXPECT_EQ(first->nodes[0]->Parent(), scene->root.get());
  EXPECT_TRUE(IsNear(second->FindObject(kActor)->node->GetWorldTransform().position, {5, 10, 0}));
  EXPECT_TRUE(IsNear(PointOf(*second->pathLinks[0], 0), {1, 10, 0}));

  second.reset();
  EXPECT_EQ(scene->FindNode("end"), first->nodes[1]);
  // The first instance's two nodes and "above" remain; the latter was made by the scene and does
  // not go with the instance.
  EXPECT_EQ(scene->nodes.Size(), 3u);
  EXPECT_EQ(scene->pathLinks.Size(), first->pathLinks.Size());
}

TEST_F(SubLevelTest, PathLinksAreMeasured) {
  const PoolPtr<SubLevelInstance> yard = Build("yard");
  ASSERT_EQ(yard->pathLinks.Size(), 4u) << "links without two path objects are left out";
  const PathLink& straight = *yard->pathLinks[0];
  EXPECT_FLOAT_EQ(straight.length, 4);
  EXPECT_TRUE(IsNear(PointOf(straight, 0.25f), {2, 0, 0}));
  // The cubic x = 1 + 4 (3t^2 - 2t^3) of the arch below would give 1.625 here. A link with zero
  // handles runs evenly instead and gives 1 + 4 / 4 = 2.
  EXPECT_NEAR(PointOf(*yard->pathLinks[1], 0.25f).x, 2, 1e-3) << "short handles follow the chord";
  // This link starts and ends at the same object, so its length is 0 and there is nothing to
  // divide by when the table is filled.
  EXPECT_THAT(yard->pathLinks[3]->curve->arcTable, testing::Each(0));

  // x = 1 + 4 (3t^2 - 2t^3), y = 6t (1 - t); its length is 5.578 by numerical integration.
  const PathLink& arch = *yard->pathLinks[2];
  EXPECT_TRUE(IsNear(PointOf(arch, 0.5f), {3, 1.5f, 0}));
  EXPECT_NEAR(arch.length, 5.578f, 0.005f);
  const auto& table = arch.curve->arcTable;
  // The table holds curve parameters, not lengths: neighbouring entries are points 1/32 of the arc
  // apart, about 0.174 here.
  for (size_t j = 1; j < table.size(); ++j) {
    EXPECT_NEAR(Distance(PointOf(arch, table[j - 1]), PointOf(arch, table[j])), arch.length / 32, 1e-3) << j;
  }

  scene->DestroyObject(scene->FindObject(kStart));
  scene->FlushPendingDeletes();
  // Three of the four links began at the deleted object and went with it; the link from kEnd to
  // itself stays.
  EXPECT_EQ(Object<PathObject>(kEnd).incoming.Size(), 1u);
}

// The quarter turn swaps the box's x and z half extents, 1 and 3, and the centre moves with the
// node. The shape's inverse still maps (5, 0, 0), where the node stood when the level was built,
// to the origin.
TEST_F(SubLevelTest, AZonesBoxFollowsItsNodeButItsShapeDoesNot) {
  const PoolPtr<SubLevelInstance> yard = Build("yard");
  ZoneObject& zone = Object<ZoneObject>(kZone);
  zone.node->SetWorldTransform({{0, 0, 7}, kQuarterTurn});
  BoundingBox box;
  ASSERT_TRUE(zone.GetBoundingBox(box));
  EXPECT_TRUE(IsNear(box.center, {0, 1, 7}));
  EXPECT_TRUE(IsNear(box.halfExtents, {3, 2, 1}));
  EXPECT_TRUE(IsNear(TransformPoint(zone.shape->inverse, {5, 0, 0}), {}));
  EXPECT_EQ(zone.properties->name.Text(), "trap");
  EXPECT_EQ(zone.properties->properties[0].Get<int32_t>(), 5);
}

TEST_F(SubLevelTest, APoseIsRelativeToTheDefinitionsAndLastsOneFrame) {
  const PoolPtr<SubLevelInstance> yard = Build("yard");
  yard->BeginPose();
  // The pose is added to the defined position (1, 0, 0), giving (1, 2, 0), and the child follows
  // at (5, 2, 0). The empty pose afterwards brings the definition back instead of adding up.
  WriteNodePose(*yard->nodes[0], At(0, 2, 0));
  yard->EndPose();
  EXPECT_TRUE(IsNear(yard->nodes[1]->GetWorldTransform().position, {5, 2, 0}));
  yard->BeginPose();
  yard->EndPose();
  EXPECT_TRUE(IsNear(yard->nodes[1]->GetWorldTransform().position, {5, 0, 0}));
}

TEST_F(SubLevelTest, NestedInstancesCanBeDestroyedInAnyOrder) {
  package.Add("model", Authoring::GoModelSource{{ComponentSource::SubLevelAnimation("town", "moves")}});
  // The fixture's own scene has to go first, or its memory would be part of the baseline. The
  // package is loaded later, inside the loop, so the comparison also relies on loading to leave
  // nothing in this pool.
  scene.reset();
  const size_t emptyPool = Pools::scene.Heap().UsedBytes();
  for (unsigned seed = 0; seed < 200; ++seed) {
    // This generator treats seed 0 like seed 1, so adding 1 keeps all 200 runs different.
    std::minstd_rand random(seed + 1);
    scene = SceneGlobals::CreateScene({});
    scene->CreateNode("place");
    scene->CreateGameObject(Resource("model"), nullptr, "place");
    // One object from the model, two each from the town and the house (actor and nested-level
    // holder), and the yard's actor.
    ASSERT_EQ(scene->objects[ObjectKind::GameObject].Size(), 6u);
    for (const auto& object : scene->objects[ObjectKind::GameObject]) object->SetFlag(ObjectLogicOff, false);
    scene->StartSequence(Resource("clip"));

    // Runs whose seed is a multiple of 50 take no step and test plain destruction. Otherwise half
    // of the actions queue an object, one in eight destroys a node, a quarter run a frame and one
    // in eight does nothing. Between frames the same object can be picked again while it is still
    // queued.
    for (unsigned step = 0; step < seed % 50; ++step) {
      const auto& objects = scene->objects[kObjectKinds[random() % kObjectKindCount]];
      const unsigned action = random() % 8;
      if (action < 4 && !objects.Empty()) scene->DestroyObject(objects[random() % objects.Size()].get());
      if (action == 4 && !scene->nodes.Empty())
        scene->DestroyNode(scene->nodes[random() % scene->nodes.Size()].get());
      if (action > 5) RunFrame(0.1);
    }
    scene.reset();
    // The failing seed is enough to repeat the run, since every choice comes from the generator.
    ASSERT_EQ(Pools::scene.Heap().UsedBytes(), emptyPool) << "seed " << seed;
  }
}

}  // namespace
}  // namespace Tresk
