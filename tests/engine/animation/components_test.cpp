/*
 * Tests the components that play animation on a game object: one poses the skeleton of its mesh,
 * the other poses the nodes of a sub-level that it places. Both own a controller that depends on
 * the system they are given, and both can animate properties and move the object's node. The tests
 * run whole scene frames and read the results from the nodes, lights and materials. The sub-level
 * fixtures take their controller from the component themselves, because Spawn expects a skeleton
 * component.
 */
#include "engine/animation/gc_animation_sub_level.h"
#include "engine/core/properties/reflection_object.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/objects/property_targets.h"
#include "tests/engine/animation/animation_fixture.h"

namespace Tresk {
namespace {

using Authoring::ClipSource;
using Authoring::ComponentSource;
using Testing::IsNear;

class SkeletonComponent : public Testing::AnimationFixture {
 protected:
  // The material and the property must both exist, as neither lookup is checked. For a colour this
  // reads the first component.
  float MaterialValue(std::string_view property) const {
    ReflectionObject* material = object->MaterialTargets()->Find(InternedString("mesh_0_0_0"));
    return *static_cast<const float*>(material->GetPropertyAddress(InternedString(property)));
  }
};

TEST_F(SkeletonComponent, PlaysOnlyTheFirstStoredLayer) {
  AddStill("lean", "hip", {10, 0, 0});
  AddWalk("walk");
  Spawn({.clips = {"lean", "walk"},
         .layers = {{.name = "base", .entries = {{.name = "go", .clip = "walk", .speed = 2}}, .speed = 0.25f},
                    {.name = "extra", .entries = {{.name = "tilt", .clip = "lean"}}}}});
  Frame(0.25);
  // The index is the clip's place in the system's list, where "walk" is second.
  EXPECT_EQ(controller->layers[0]->entries[0]->clipIndex, 1);
  // The entry's speed of 2 and the layer's 0.25 turn 0.25 seconds into 0.125, in which the walk
  // covers 0.25 units. An x of 0 shows that "lean" on the second stored layer has no effect.
  EXPECT_TRUE(IsNear(Hip().GetWorldTransform().position, {0, 1, 0.25f}));
}

TEST_F(SkeletonComponent, KeepsItsControllerOnlyForTheSameSystem) {
  package.Add("other moves", Authoring::AnimationSystemSource{});
  Spawn();
  GCAnimationSkeleton& component = *object->skeleton;
  component.SetAnimationSystem(loaded["moves"]);
  // The one layer is the one that Spawn added, so the controller was not replaced. The later
  // checks read component.controller, since the fixture's pointers belong to this first one.
  EXPECT_EQ(component.controller->layers.Size(), 1u);
  component.SetAnimationSystem(loaded["other moves"]);
  EXPECT_TRUE(component.controller->layers.Empty());
  component.SetAnimationSystem(nullptr);
  EXPECT_FALSE(component.controller);
  // A frame must also run through without a controller.
  Frame();
}

TEST_F(SkeletonComponent, SkinsTheMeshEvenWithoutASystem) {
  // Spawn is no use here: it reads the controller, and this component has none.
  SpawnModel({{ComponentSource::Render("mesh"), ComponentSource::SkeletonAnimation("")}});
  EXPECT_FALSE(object->skeleton->controller);
  EXPECT_EQ(Hip().Parent(), node);
}

TEST_F(SkeletonComponent, BoundsCanFollowTheFirstBone) {
  AddStill("turn", "hip", {0, 0, 10}, 90);
  Spawn();
  Play("turn");
  Frame();
  EXPECT_EQ(object->skeleton->GetRootBoneTransform(), Transform::Neutral);
  object->skeleton->boundsFollowRoot = true;
  // The transform leads from the bind pose to the current one. The point is one unit in front of
  // the hip in its bind pose; with the hip at (0, 1, 10) and turned by 90 degrees, that unit
  // points along x.
  EXPECT_TRUE(IsNear(TransformPoint(object->skeleton->GetRootBoneTransform(), {0, 1, 1}), {1, 1, 10}, 1e-3f));
}

TEST_F(SkeletonComponent, TheBoundingSphereFollowsTheFirstBoneOnlyWhenAsked) {
  AddStill("turn", "hip", {0, 0, 10}, 90);
  Spawn();
  Play("turn");
  Frame();
  const Vector3& center = object->MeshInstance()->boundingSphere.center;
  for (const bool follow : {false, true}) {
    object->skeleton->boundsFollowRoot = follow;
    const Transform bounds = follow ? object->skeleton->GetRootBoneTransform() : Transform::Neutral;
    Sphere sphere;
    ASSERT_TRUE(object->GetBoundingSphere(sphere));
    // The bone's transform is applied to the mesh's centre first and the node's world transform
    // second.
    EXPECT_TRUE(IsNear(sphere.center,
                       TransformPoint(node->GetWorldTransform(), TransformPoint(bounds, center)), 1e-4f))
        << follow;
  }
}

// Of the four tracks only the first may act. The others name an object id of 5, give a single
// float to a colour, or name a material that the mesh lacks; each holds -1, so one that was
// applied by mistake would show.
TEST_F(SkeletonComponent, AnimatesMaterialPropertiesWithTracksThatFitThem) {
  package.Add("pulse", ClipSource{.floatTracks = {{"mesh_0_0_0", "glow", {{0, 4}, {1, 8}}},
                                                  {"mesh_0_0_0", "glow", {{0, -1}}, 5},
                                                  {"mesh_0_0_0", "tint", {{0, -1}}},
                                                  {"mesh_7_7_7", "glow", {{0, -1}}}}});
  Spawn();
  AnimationEntry& entry = Play("pulse");
  Frame(0.25);
  // A quarter of the way from 4 to 8.
  EXPECT_FLOAT_EQ(MaterialValue("glow"), 5);
  EXPECT_EQ(MaterialValue("tint"), 9);

  entry.interpolateProperties = false;
  Frame(0.25);
  // At 0.5 seconds interpolation would give 6; without it the key at 0 holds until the next one.
  EXPECT_EQ(MaterialValue("glow"), 4);
}

// A sub-level of a post with a lamp 2 above it, which puts the lamp at (3, 2, 0), and a light on
// the lamp's node. The clips move the lamp by its node's name but reach the light by its id.
class SubLevelComponent : public Testing::AnimationFixture {
 protected:
  static constexpr uint64_t kLampId = 77;

  SubLevelComponent() {
    package.Add("street",
                Authoring::SubLevelSource{.nodes = {{"post", -1, {{3, 0, 0}}}, {"lamp", 0, {{0, 2, 0}}}},
                                          .lights = {{"lamp", kLampId}}});
    AddStill("raise", "lamp", {0, 4, 0});
    AddStill("swing", "lamp", {0, 0, 6});
    AddWalk("walk");
    package.Add("redden",
                ClipSource{.vector4Tracks = {{"light", "color", {{0, {}}, {1, {4, 0, 0, 4}}}, kLampId}}});
    package.Add("moves", Authoring::AnimationSystemSource{});
    // The package must be complete here, "moves" included, as the model names it.
    SpawnModel({{ComponentSource::SubLevelAnimation("street", "moves")}});
    controller = object->subLevelAnimation->controller.get();
    layer = controller->AddLayerAutoName();
  }
};

TEST_F(SubLevelComponent, PosesItsNodesAnimatesTheirObjectsAndMovesTheOwner) {
  Play("raise");
  Play("redden");
  Play("walk", 0.5f);
  AnimationLayer* upper = controller->AddLayerAutoName();
  upper->weight = 0.5f;
  Play("swing", 1, upper);
  Frame(0.25);

  EXPECT_TRUE(IsNear(Place(), {0, 0, 0.25f})) << "a sub-level's root motion is always weighted";
  // Raise lifts the lamp from 2 to 6 over the post. The upper layer has it at height 2 and 6 along
  // z, and at half weight makes that 4 and 3. The post adds 3 along x and the owner's own motion
  // adds 0.25 along z.
  EXPECT_TRUE(IsNear(scene->FindNode("lamp")->GetWorldTransform().position, {3, 4, 3.25f}));
  // The colour track has run a quarter of the way to 4.
  EXPECT_EQ(scene->FindLight(kLampId)->color, (Color{1, 0, 0, 1}));
}

TEST_F(SubLevelComponent, ADisabledEntryStillFollowsItsClock) {
  AnimationEntry& entry = Play("walk");
  entry.SetFlag(EntryEnabled, false);
  // A quarter of a second at speed 5 is 1.25 seconds, once past the end of the one-second walk.
  // The loop is counted although the entry moves nothing.
  entry.SetSpeed(5);
  Frame(0.25);
  EXPECT_EQ(entry.loopsDone, 1u);
  EXPECT_EQ(Place(), Vector3::Zero);
}

TEST_F(SubLevelComponent, DropsItsControllerWithItsInstance) {
  GCAnimationSubLevel& component = *object->subLevelAnimation;
  component.SetSubLevel(loaded["street"]);
  // Setting the same sub-level again keeps the instance and its controller.
  EXPECT_TRUE(component.controller);
  component.SetSubLevel(nullptr);
  EXPECT_FALSE(component.controller);
  // The nodes that the sub-level placed go with it, and the next frame must cope with their
  // absence.
  EXPECT_EQ(scene->FindNode("lamp"), nullptr);
  Frame();
}

/// A sub-level that places a game object and a static object with the figure's mesh, and a clip that makes
/// the materials of both glow.
class SubLevelMaterials : public Testing::AnimationFixture {
 protected:
  static constexpr uint64_t kPropId = 81;
  static constexpr uint64_t kWallId = 82;
  static constexpr int32_t kEarly = PropertyTrack::kAppliedBySceneUpdate;

  // Both objects use the same mesh and material names, so only the ids in the tracks tell them
  // apart.
  SubLevelMaterials() {
    package.Add("yard", Authoring::SubLevelSource{
                            .nodes = {{"prop"}, {"wall"}},
                            .staticObjects = {{.node = "wall", .id = kWallId, .mesh = "mesh"}},
                            .gameObjects = {{"prop", kPropId, {ComponentSource::Render("mesh")}}}});
    // Rises by 8 a second, so a quarter of a second gives 2.
    const std::vector<Authoring::Key<float>> rising = {{0, 0}, {1, 8}};
    package.Add("glow", ClipSource{.floatTracks = {{"mesh_0_0_0", "glow", rising, kPropId, kEarly},
                                                   {"mesh_0_0_0", "glow", rising, kWallId, kEarly}}});
    package.Add("moves", Authoring::AnimationSystemSource{});
    SpawnModel({{ComponentSource::SubLevelAnimation("yard", "moves")}});
    controller = object->subLevelAnimation->controller.get();
    layer = controller->AddLayerAutoName();
  }

  float Glow(uint64_t id) const {
    const SceneObject* placed = scene->FindObject(id);
    // Materials are found in a different place for each kind of object, and the kind is what makes
    // the cast valid. The id must be that of an object in the scene.
    const PropertyTargets* targets = placed->kind == ObjectKind::GameObject
                                         ? static_cast<const GameObject*>(placed)->MaterialTargets()
                                         : placed->GetPropertyTargets();
    ReflectionObject* material = targets->Find(InternedString("mesh_0_0_0"));
    return *static_cast<const float*>(material->GetPropertyAddress(InternedString("glow")));
  }
};

TEST_F(SubLevelMaterials, ASubLevelsClipsAnimateOnlyObjectsWithTargetsOfTheirOwn) {
  Play("glow");
  Frame(0.25);
  EXPECT_FLOAT_EQ(Glow(kWallId), 2);
  EXPECT_EQ(Glow(kPropId), 0) << "a game object's materials belong to its own clips";

  // The sequence keeps its own time from here on: after another quarter of a second the prop shows
  // 2, although the component's clip has already run for half a second.
  scene->StartSequence(loaded["glow"]);
  Frame(0.25);
  EXPECT_FLOAT_EQ(Glow(kPropId), 2) << "a sequence reaches them";
  Frame(0.25);
  EXPECT_FLOAT_EQ(Glow(kPropId), 4);
}

}  // namespace
}  // namespace Tresk
