/*
 * Objects and lights are put into the stage's scene, and the tests check what the view makes of
 * them: entries in a render queue, operations borrowed from the pipeline, the cull mode of
 * recorded draws, and the light set. ComputeVisibility is called directly where the queue matters,
 * and DrawFrame where the whole frame does.
 */
#include <gtest/gtest.h>

#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/graphics/pipeline/render_queue.h"
#include "engine/scene/components/gc_render.h"
#include "engine/scene/objects/static_object.h"
#include "tests/support/render_stage.h"

namespace Tresk {
namespace {

using Testing::RenderStage;

class View : public testing::Test, public RenderStage {
 protected:
  View() : RenderStage(Host::Backend::Headless) {
    Authoring::MaterialSource upper = Material("OPAQUE", Color::White);
    upper.layer = 3;
    package.Add("upper", upper);
    AddSquare("square", Material("OPAQUE", Color::White));
    const auto quad = Authoring::GeometrySource::Quad();
    // The first submesh has a material in layer 0 and one in layer 3, the second has one in layer
    // 3, and the third has none at all.
    AddModel("stack", {.subMeshes = {{quad, {"square/material", "upper"}}, {quad, {"upper"}}, {quad, {}}}});
    Load();
  }

  static const std::vector<Host::RecordedDraw>& Draws() { return Recorder().lastFrame.draws; }
};

TEST_F(View, FilesVisibleSubMeshesByLayerWithDepthAndColors) {
  view->colorScale = {0.5f, 1, 1, 1};
  view->colorBias = {0, 0.25f, 0, 0};
  GameObject& object = Spawn("stack", {.position = {1, 2, -3}});
  object.SetColorScale({0.5f, 0.5f, 1, 1});
  object.SetColorBias({0, 0.5f, 0, 0});

  RenderQueue queue("own");
  view->ComputeVisibility(queue);
  ASSERT_EQ(queue.lists[0].Size(), 1u);
  EXPECT_EQ(queue.lists[3].Size(), 1u);
  const RenderQueueEntry& entry = queue.lists[0][0];
  // Depth is the object's z here; its x of 1 and y of 2 play no part.
  EXPECT_EQ(entry.depth, -3);
  // Scales of view and object multiply, 0.5 * 0.5 = 0.25 in red, while biases add, 0.25 + 0.5 =
  // 0.75 in green.
  EXPECT_EQ(entry.colorScale, (Color{0.25f, 0.5f, 1, 1}));
  EXPECT_EQ(entry.colorBias, (Color{0, 0.75f, 0, 0}));

  RenderMeshInstance::Lod& subMeshes = object.MeshInstance()->lods[0];
  // Choosing the other material moves the first submesh to layer 3, and hiding the second leaves
  // it alone there.
  subMeshes[0].materials.current = 1;
  subMeshes[1].visible = false;
  queue.Clear();
  view->ComputeVisibility(queue);
  EXPECT_TRUE(queue.lists[0].Empty());
  ASSERT_EQ(queue.lists[3].Size(), 1u);
  EXPECT_EQ(queue.lists[3][0].material, &subMeshes[0].materials[1]);
}

TEST_F(View, ObjectsGiveBackTheirOperationsWhenTheyLeaveSight) {
  GameObject& object = Spawn("square");
  auto& statue = static_cast<StaticObject&>(*scene->CreateObjectOfKind(ObjectKind::Static));
  statue.BindNode(scene->CreateNode("statue"));
  statue.SetMesh(Find("square/mesh"));
  statue.SetFlag(ObjectRendered, true);
  // Flagged as rendered but given neither node nor mesh, this object must add no draw and borrow
  // no operation.
  scene->CreateObjectOfKind(ObjectKind::GameObject)->SetFlag(ObjectRendered, true);
  const size_t idle = pipeline->meshOperations.FreeCount();

  DrawFrame();
  EXPECT_EQ(Draws().size(), 2u);
  EXPECT_EQ(pipeline->meshOperations.FreeCount(), idle - 2);

  // Moving the object out of sight returns its operation, while the statue keeps the one it has.
  object.node->SetLocalTransform({.position = {50, 0, 0}});
  DrawFrame();
  EXPECT_EQ(Draws().size(), 1u);
  EXPECT_EQ(pipeline->meshOperations.FreeCount(), idle - 1);
}

TEST_F(View, AMirroredViewCullsTheOtherSideInEveryFrame) {
  Spawn("square");
  // CounterClockwise comes twice in a row, so a mode that held for just the frame of the change
  // would be caught.
  for (const CullMode winding : {CullMode::Clockwise, CullMode::CounterClockwise, CullMode::CounterClockwise,
                                 CullMode::None, CullMode::Clockwise}) {
    view->winding = winding;
    DrawFrame();
    EXPECT_EQ(Draws().at(0).state.cullMode, winding);
  }
}

TEST_F(View, IsLitByTheFirstTwoDirectionalLightsThatCastShadows) {
  // Four lights must be passed over: this point light, the directional one without a shadow, red 3
  // for want of a node, and red 6 because 4 and 5 have filled both places.
  AddLight(LightType::Point, {1, 0, 0, 1}).lightFlags |= LightShadow;
  AddLight(LightType::Directional, {2, 0, 0, 1});
  for (const float red : {3, 4, 5, 6}) {
    LightObject& light = AddLight(LightType::Directional, {red, 0, 0, 1});
    light.lightFlags = LightShadow;
    light.intensity = 0.5f;
    if (red == 3) light.BindNode(nullptr);
  }
  view->Update();
  ASSERT_EQ(view->lightSet.lightCount, 2u);
  // The intensity of 0.5 is not multiplied into the recorded color, which stays at 4.
  EXPECT_EQ(view->lightSet.records[0].color.r, 4);
  EXPECT_EQ(view->lightSet.records[1].color.r, 5);
  EXPECT_EQ(view->lightSet.records[1].direction, (Vector4{0, 0, 1, 0}));
}

}  // namespace
}  // namespace Tresk
