/*
 * Checks how static objects and game objects show a mesh: bounds, render operations, light maps,
 * property clips and vertex colours. Both fixtures write a small package, instantiate a sub-level
 * from it and look up the placed objects by id. The tests then change an object through its own
 * methods and read the result from its mesh instance, whose materials belong to that object.
 * Comparing two objects that show the same mesh proves that a change to one does not reach the
 * other.
 */
#include <string_view>
#include <vector>

#include "engine/animation/gc_animation_skeleton.h"
#include "engine/graphics/device/texture.h"
#include "engine/graphics/pipeline/render_operation.h"
#include "engine/graphics/pipeline/render_pipeline.h"
#include "engine/resource/records/render_mesh_resource.h"
#include "engine/scene/camera.h"
#include "engine/scene/components/gc_render.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/static_object.h"
#include "engine/scene/sub_level_instance.h"
#include "tests/engine/scene/scene_fixture.h"

namespace Tresk {
namespace {

using namespace Testing;
using Authoring::ComponentSource;
using testing::ElementsAre;
using Source = Authoring::Property;

constexpr uint64_t kWall = 101;
constexpr uint64_t kProp = 102;

/// A static object and a game object show the same mesh on the same turned and stretched node.
class MeshObjectTest : public SceneFixture {
 protected:
  // The order of the Add calls matters, because a reference resolves only to an entry added
  // earlier: materials before the mesh, the mesh and clips before the room that places them.
  MeshObjectTest() {
    // Track targets such as "mesh_0_1_1" give level, sub-mesh and material. "rich" is at 0_0_0 and
    // 0_1_1, so those have a "glow" to animate, while "plain" at 0_1_0 does not. The "tint" track
    // holds floats for a colour property and therefore does not fit.
    const Authoring::GeometrySource quad = Authoring::GeometrySource::Quad();
    package.Add("baked", Authoring::TextureSource::Solid(2, 2, Color::White))
        .Add("plain", Authoring::MaterialSource{})
        .Add("rich",
             Authoring::MaterialSource{.properties = {Source::Float("glow", 7),
                                                      Source::Color("tint", Color::White),
                                                      Source::Texture("light_map", ""),
                                                      Source::Bool("_usflag_light_map_enabled", false)}})
        .Add("skeleton", Authoring::SkeletonSource{{{"hip"}}})
        .Add("mesh",
             Authoring::MeshSource{.subMeshes = {{quad, {"rich"}}, {quad, {"plain", "rich"}}},
                                   .skeleton = "skeleton",
                                   .bounds = Authoring::MeshBounds{{1, 0, 0}, 2, {1, 0, 0}, {1, 2, 3}}})
        .Add("other", Authoring::MeshSource{.subMeshes = {{quad, {"plain"}}}})
        .Add("pulse", Authoring::ClipSource{.duration = 2,
                                            .floatTracks = {{"mesh_0_0_0", "glow", {{0, 0}, {2, 10}}},
                                                            {"mesh_0_0_0", "tint", {{0, 0}}},
                                                            {"mesh_0_1_1", "glow", {{0, 0}}}}})
        .Add("moves", Authoring::AnimationSystemSource{{"pulse"}})
        .Add("room", Authoring::SubLevelSource{
                         .nodes = {{.name = "place", .transform = {{10, 0, 0}, kQuarterTurn, {2, 1, 3}}}},
                         .staticObjects = {{"place", kWall, "mesh", "pulse", "baked", false, true, true}},
                         .gameObjects = {{"place",
                                          kProp,
                                          {ComponentSource::SkeletonAnimation("moves"),
                                           ComponentSource::Render("mesh")}}}});
    room = MakePooled<SubLevelInstance>(Pools::scene, scene.get(), Resource("room"));
  }

  static const Property& PropertyOf(const SceneMesh& mesh, size_t subMesh, size_t material,
                                    const char* name) {
    // Looks only at level 0, and dereferences the result of Find unchecked, so the name must be a
    // property that the material has.
    return *mesh.meshInstance->lods[0][subMesh].materials[material].CurrentProperties()->Find(
        InternedString(name));
  }

  // Belongs to the derived fixture, so it is destroyed before the inherited scene it was made for.
  PoolPtr<SubLevelInstance> room;
};

TEST_F(MeshObjectTest, BoundsFollowTheNode) {
  for (const uint64_t id : {kWall, kProp}) {
    SceneObject& object = Object<SceneObject>(id);
    Sphere sphere;
    BoundingBox box;
    ASSERT_TRUE(object.GetBoundingSphere(sphere) && object.GetBoundingBox(box));
    // The mesh's centre (1, 0, 0) is stretched to (2, 0, 0), turned to (0, 0, -2) and moved by 10
    // along x.
    EXPECT_TRUE(IsNear(sphere.center, {10, 0, -2}));
    // A sphere cannot stretch unevenly, so the largest scale counts: 2 * 3 = 6.
    EXPECT_FLOAT_EQ(sphere.radius, 6);
    EXPECT_TRUE(IsNear(box.center, {10, 0, -2}));
    // Half extents (1, 2, 3) become (2, 2, 9) when stretched, and the quarter turn swaps x and z.
    EXPECT_TRUE(IsNear(box.halfExtents, {9, 2, 2}));

    object.BindNode(nullptr);
    EXPECT_FALSE(object.GetBoundingSphere(sphere) || object.GetBoundingBox(box));
  }
}

TEST_F(MeshObjectTest, KeepsItsOperationsBetweenFrames) {
  RenderPipeline pipeline;
  RenderView& view = pipeline.AddRenderView("view", *scene, Camera{});
  Array<RenderOperation*> list;
  // The wall is collected twice so that its two entries can be compared. The same pointer in both
  // means that the operation was kept and not built again.
  for (const uint64_t id : {kWall, kProp, kWall})
    Object<SceneObject>(id).CollectRenderOperations(pipeline, view, list);
  Object<SceneObject>(kWall).CollectShadowOperations(pipeline, view, list, 1);
  ASSERT_EQ(list.Size(), 4u);
  EXPECT_EQ(list[0], list[2]);
  EXPECT_TRUE(IsNear(TransformPoint(list[1]->world, {}), {10, 0, 0}));
  EXPECT_TRUE(list[0]->fogEnabled && static_cast<RenderOperationMesh*>(list[0])->receiveShadows);
  // The shadow entry, list[3], comes from the same wall as list[0] but has no fog, so it must be a
  // separate operation.
  EXPECT_FALSE(list[1]->fogEnabled || list[3]->fogEnabled);

  // Its operations must not outlive the pipeline while it waits for deletion.
  scene->DestroyObject(scene->FindObject(kWall));
}

TEST_F(MeshObjectTest, AStaticObjectTakesItsLightMap) {
  const StaticObject& wall = Object<StaticObject>(kWall);
  // The material names no light map and has the flag off, so both values must come from the wall's
  // placement. The prop shows the same material and keeps the flag off, so the wall changed only
  // its own copy.
  EXPECT_EQ(PropertyOf(wall, 0, 0, "light_map").Texture(), TextureHandle(Resource("baked")).Get());
  EXPECT_TRUE(PropertyOf(wall, 0, 0, "_usflag_light_map_enabled").Get<bool>());
  EXPECT_FALSE(PropertyOf(*Object<GameObject>(kProp).render, 0, 0, "_usflag_light_map_enabled").Get<bool>());
}

TEST_F(MeshObjectTest, AStaticObjectLoopsTheTracksThatFit) {
  StaticObject& wall = Object<StaticObject>(kWall);
  // Setting the mesh it already has must not stop the clip, or "glow" would not move below.
  wall.SetMesh(Resource("mesh"));
  for (int frame = 0; frame < 20; ++frame) RunFrame(0.25);
  // 20 frames of 0.25 make 5 seconds. The clip lasts 2, so it stands at 1 second in its third
  // round, halfway from 0 to 10.
  EXPECT_NEAR(PropertyOf(wall, 0, 0, "glow").Get<float>(), 5, 1e-4);
  EXPECT_EQ(PropertyOf(wall, 0, 0, "tint").Get<Color>(), Color::White);
  // The clip's track for this target has a single key of 0, yet the material's own 7 remains.
  EXPECT_EQ(PropertyOf(wall, 1, 1, "glow").Get<float>(), 7);

  // Another mesh drops the clip, and the frame after it checks that the wall can still update
  // without one.
  wall.SetMesh(Resource("other"));
  EXPECT_FALSE(wall.PropertyClip());
  RunFrame(0.25);
}

TEST_F(MeshObjectTest, OnlyAnotherMeshDropsTheController) {
  GameObject& prop = Object<GameObject>(kProp);
  const Color red{1, 0, 0, 1};
  prop.SetColorScale(red);
  // The same mesh again must leave the controller and the colour scale alone; only the change to
  // no mesh below resets them.
  prop.render->SetMesh(Resource("mesh"));
  EXPECT_NE(prop.skeleton->controller, nullptr);
  EXPECT_EQ(prop.GetColorScale(), red);

  prop.render->SetMesh(nullptr);
  EXPECT_EQ(prop.skeleton->controller, nullptr);
  EXPECT_EQ(prop.GetColorScale(), Color::White);
  EXPECT_EQ(prop.render->targets.Find(InternedString("mesh_0_0_0")), nullptr);
}

TEST_F(MeshObjectTest, RefreshingRestoresTheMaterials) {
  GCRender& render = *Object<GameObject>(kProp).render;
  // Writes through the target that animation uses, so the value lands in the object's own
  // material. Refreshing then brings back the 7 from the package.
  render.targets.Find(InternedString("mesh_0_1_1"))->Set(InternedString("glow"), 1.0f);
  EXPECT_EQ(PropertyOf(render, 1, 1, "glow").Get<float>(), 1);
  render.RefreshMaterials();
  EXPECT_EQ(PropertyOf(render, 1, 1, "glow").Get<float>(), 7);
}

/// Two static objects show a mesh with the vertex colours of an override set, and a third shows it plain.
class VertexColorTest : public SceneFixture {
 protected:
  static constexpr uint64_t kPainted = 201;
  static constexpr uint64_t kAlsoPainted = 202;
  static constexpr uint64_t kPlain = 203;

  VertexColorTest() {
    // "mesh" has two sub-meshes in level 0 and one in level 1, while "paint" has one in each. The
    // set therefore reaches the first sub-mesh of both levels and leaves "shaded" uncovered.
    const Authoring::GeometrySource quad = Authoring::GeometrySource::Quad();
    // A set's geometry is drawn as a second stream of the mesh's; any vertices will do here.
    const Authoring::GeometrySource colors =
        Authoring::GeometrySource::Quad(1, 1, {.normal = false, .uv = false});
    package.Add("plain", Authoring::MaterialSource{})
        .Add("tinted", Authoring::MaterialSource{.techniques = {"ALPHA_VC"}})
        .Add("shaded", Authoring::MaterialSource{.techniques = {"ALPHA_VC_VA"}})
        .Add("mesh", Authoring::MeshSource{.subMeshes = {{quad, {"plain", "tinted"}}, {quad, {"shaded"}}},
                                           .lowerLods = {{{quad, {"plain"}}}}})
        .Add("other", Authoring::MeshSource{.subMeshes = {{quad, {"plain"}}}})
        .Add("paint", Authoring::MeshSource{.subMeshes = {{colors, {}}}, .lowerLods = {{{colors, {}}}}})
        .Add("yard",
             Authoring::SubLevelSource{
                 .nodes = {{"a"}, {"b"}, {"c"}},
                 .staticObjects = {{.node = "a", .id = kPainted, .mesh = "mesh", .overrideSet = "paint"},
                                   {.node = "b", .id = kAlsoPainted, .mesh = "mesh", .overrideSet = "paint"},
                                   {.node = "c", .id = kPlain, .mesh = "mesh"}}});
    yard = MakePooled<SubLevelInstance>(Pools::scene, scene.get(), Resource("yard"));
  }

  /// The technique of every material, level by level and sub-mesh by sub-mesh.
  static std::vector<std::string_view> Techniques(const StaticObject& object) {
    // For "mesh" the order is plain, tinted, shaded, and then the plain of level 1; the expected
    // lists below follow it.
    std::vector<std::string_view> techniques;
    for (const RenderMeshInstance::Lod& lod : object.meshInstance->lods) {
      for (const SubMeshInstance& subMesh : lod) {
        for (const PoolPtr<RenderMaterial>& material : subMesh.materials) {
          techniques.push_back(material->technique.Text());
        }
      }
    }
    return techniques;
  }

  // The buffer's address is compared, so a match means that the object draws the set's own buffer
  // and not a copy.
  const VertexBufferDesc* PaintOf(size_t level) {
    return MeshHandle(Resource("paint"))->lods[level].subMeshes[0].geometry.vertexBuffer;
  }

  PoolPtr<SubLevelInstance> yard;
};

TEST_F(VertexColorTest, AnOverrideSetGivesTheVertexColoursAndTheirTechniques) {
  // Two objects with the same mesh and set would expose a switch made on shared data, since the
  // second would then start from names that were already changed.
  for (const uint64_t id : {kPainted, kAlsoPainted}) {
    const StaticObject& painted = Object<StaticObject>(id);
    const auto& lods = painted.meshInstance->lods;
    EXPECT_EQ(lods[0][0].geometry->secondStream, PaintOf(0)) << id;
    EXPECT_EQ(lods[1][0].geometry->secondStream, PaintOf(1)) << id;
    EXPECT_EQ(lods[0][1].geometry->secondStream, nullptr) << "the set covers no second sub-mesh";
    // Only "OPAQUE" gains the suffix. "ALPHA_VC" already uses vertex colours and stays as it is,
    // and the material of the uncovered sub-mesh is not touched.
    EXPECT_THAT(Techniques(painted), ElementsAre("OPAQUE_VC", "ALPHA_VC", "ALPHA_VC_VA", "OPAQUE_VC")) << id;
    EXPECT_EQ(lods[0][0].materials[0].vertexColorMode, VertexColorMode::Color);
  }
  const StaticObject& plain = Object<StaticObject>(kPlain);
  EXPECT_EQ(plain.meshInstance->lods[0][0].geometry->secondStream, nullptr);
  EXPECT_THAT(Techniques(plain), ElementsAre("OPAQUE", "ALPHA_VC", "ALPHA_VC_VA", "OPAQUE"));
}

TEST_F(VertexColorTest, SettingTheMeshAgainSwitchesNoTechniqueTwice) {
  StaticObject& painted = Object<StaticObject>(kPainted);
  const RenderMeshInstance* instance = painted.meshInstance.get();
  painted.SetMesh(Resource("mesh"), Resource("paint"));
  // The same mesh and set keep the existing instance, whose techniques are already switched.
  // Adding the suffix again would give a name like "OPAQUE_VC_VC".
  EXPECT_EQ(painted.meshInstance.get(), instance);
  EXPECT_THAT(Techniques(painted), ElementsAre("OPAQUE_VC", "ALPHA_VC", "ALPHA_VC_VA", "OPAQUE_VC"));

  // "other" has a single level while the set has two, so the set's second level finds no
  // counterpart and goes unused.
  painted.SetMesh(Resource("other"), Resource("paint"));
  EXPECT_EQ(painted.meshInstance->lods[0][0].geometry->secondStream, PaintOf(0));
  EXPECT_THAT(Techniques(painted), ElementsAre("OPAQUE_VC"));

  // Without a set, the second stream must go and "OPAQUE" must return, so nothing of the earlier
  // override may stay behind in the materials.
  painted.SetMesh(Resource("mesh"));
  EXPECT_EQ(painted.meshInstance->lods[0][0].geometry->secondStream, nullptr);
  EXPECT_THAT(Techniques(painted), ElementsAre("OPAQUE", "ALPHA_VC", "ALPHA_VC_VA", "OPAQUE"));
}

}  // namespace
}  // namespace Tresk
