/*
 * A pass is left open by the fixture so that a test can append its own commands, and the tests
 * that draw call ClosePass before the first frame. The counting command at the start of the pass
 * raises runs_ whenever the pass runs, while the recorder shows which draws and presents reached
 * the headless device. Comparing the two tells a pass that did not run from one that ran and drew
 * nothing.
 */
#include <gtest/gtest.h>

#include "engine/engine_frame.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/pipeline/render_queue.h"
#include "engine/scene/components/gc_render.h"
#include "host/window/headless_window.h"
#include "tests/support/render_stage.h"

namespace Tresk {
namespace {

using Testing::RenderStage;

class Pipeline : public testing::Test, public RenderStage {
 protected:
  Pipeline() : RenderStage(Host::Backend::Headless, Pass::Open) {
    AddSquare("square", Material("OPAQUE", Color::White));
    Load();
    // A command without a function stands before the counter, so a pass that stopped at it would
    // leave runs_ at 0.
    pipeline->AddCallFunction(nullptr, nullptr);
    // The address is kept so that a test can switch this one command off later.
    counter_ = &pipeline->AddCallFunction([](void* runs) { ++*static_cast<int*>(runs); }, &runs_);
  }

  void AddQuad() { quads->AddQuad({.corners = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}}); }
  static size_t DrawCount() { return Recorder().lastFrame.draws.size(); }

  int runs_ = 0;
  RCCommand* counter_ = nullptr;
};

TEST_F(Pipeline, RunsAPassOncePerSubmissionWhileItAndItsCommandsAreOn) {
  ClosePass();
  // This submission and the one DrawFrame makes itself add up to the two runs expected.
  pipeline->SubmitPass(kPass);
  DrawFrame();
  EXPECT_EQ(runs_, 2);

  const int presents = Recorder().presents;
  // The pipeline is submitted with no pass, so the frame is presented while runs_ stays at 2.
  GraphicGlobals::SubmitPipeline(*pipeline);
  EngineFrame();
  EXPECT_EQ(Recorder().presents, presents + 1);

  // First the command is off in a pass that is on, then the command is on in a pass that is off.
  // Neither frame may raise runs_, and the quad must be gone even though its pass did not run.
  counter_->enabled = false;
  DrawFrame();
  counter_->enabled = true;
  pipeline->FindPass(kPass)->state = PassState::Inactive;
  AddQuad();
  DrawFrame();
  EXPECT_EQ(runs_, 2);
  EXPECT_TRUE(quads->quads.Empty());
}

TEST_F(Pipeline, DropsTheFrameThatALostDeviceCannotDraw) {
  ClosePass();
  Spawn("square");
  // With resets refused as well, the device stays lost over both frames, and just one of the two
  // runs the pass.
  Recorder().lost = Recorder().refuseResets = true;
  DrawFrame();
  AddQuad();
  DrawFrame();
  EXPECT_EQ(runs_, 1);

  Recorder().refuseResets = false;
  DrawFrame();
  EXPECT_EQ(runs_, 2);
  // The square is still in the scene and is collected anew, whereas the quad belonged to a frame
  // that was dropped.
  EXPECT_EQ(DrawCount(), 1u) << "the square once, and no quad";
}

TEST_F(Pipeline, DrawsNothingOnceTheWindowIsClosed) {
  ClosePass();
  static_cast<Host::HeadlessWindow*>(GraphicGlobals::device->window)->Send({Host::WindowEvent::Kind::Closed});
  DrawFrame();
  EXPECT_TRUE(GraphicGlobals::quitRequested);
  DrawFrame();
  // Two frames but one run: the quit request raised in the first keeps the second from running the
  // pass.
  EXPECT_EQ(runs_, 1);
}

TEST_F(Pipeline, DrawsOnlyQuadsWhenTheSceneCannotBegin) {
  ClosePass();
  Spawn("square");
  AddQuad();
  Recorder().refuseScenes = true;
  // A scene that did not begin must not be ended either, so this count has to stay the same.
  const int scenesEnded = Recorder().scenesEnded;
  DrawFrame();
  EXPECT_EQ(DrawCount(), 1u);
  EXPECT_EQ(Recorder().scenesEnded, scenesEnded);
}

TEST_F(Pipeline, EndDrawsWhatWasLeftInTheBucketsWithTheCustomSettings) {
  pipeline->AddSetCustomContextSettings(
      {.depthFunc = DepthFunc::Greater, .depthWrite = false, .colorWrite = true});
  pipeline->AddDrawRenderQueuePart(1, 0, RenderBucket::Opaque, "OPAQUE", "OPAQUE");
  pipeline->AddDrawRenderQueuePart(0, 99, RenderBucket::Custom, "OPAQUE", "OPAQUE_ALPHA_VC");
  ClosePass();
  Spawn("square");
  DrawFrame();

  ASSERT_EQ(DrawCount(), 2u);
  // One square yields two draws. The last carries the second technique name of the Custom part and
  // the depth state set at the top.
  const Host::RecordedDraw& draw = Recorder().lastFrame.draws.back();
  EXPECT_EQ(draw.program->techniqueName, "OPAQUE_ALPHA_VC");
  EXPECT_EQ(draw.state.depthFunc, DepthFunc::Greater);
  EXPECT_FALSE(draw.state.depthWrite);
}

TEST_F(Pipeline, ACommandWorksOnTheViewSelectedLastBeforeIt) {
  RenderView& second = pipeline->AddRenderView("second", *scene, view->camera);
  pipeline->AddSetRenderView("second");
  // The command belongs to the view selected at this point; selecting "view" afterwards must not
  // change it. The queue was not selected here, so the stage's own still applies.
  const RCCmdComputeVisibility& compute = pipeline->AddComputeVisibility();
  pipeline->AddSetRenderView("view");
  ClosePass();
  EXPECT_EQ(compute.view, &second);
  EXPECT_EQ(compute.queue, pipeline->FindQueue("queue"));
  EXPECT_EQ(pipeline->FindView("third"), nullptr);
}

TEST_F(Pipeline, DrawsDebugPrimitivesOnlyWhenAskedAndForOneFrame) {
  // Draws nothing and notes the blend mode in force when it is called, which shows that its preset
  // was applied beforehand.
  struct Probe : DebugPrimitive {
    explicit Probe(std::vector<BlendMode>& modes) : seen(modes) { settingsIndex = kPresetAdditive; }
    void Draw(RenderView&) override { seen.push_back(GraphicGlobals::renderContext->State().blendMode); }
    std::vector<BlendMode>& seen;
  };
  pipeline->AddFlushDebugPrimitives();
  ClosePass();

  std::vector<BlendMode> seen;
  // Four frames leave one entry. A primitive added while debugDraw is off must be dropped, or it
  // would show up in the next round, and one that was drawn must not be drawn again.
  for (const bool on : {false, true}) {
    view->debugDraw = on;
    view->debugPrimitives.PushBack(MakePooled<Probe>(Pools::graphic, seen));
    DrawFrame();
    DrawFrame();
  }
  EXPECT_EQ(seen, std::vector{BlendMode::Add});
}

TEST_F(Pipeline, ReusesTheSlotsOfRemovedPresets) {
  ContextSettingsTable& table = pipeline->contextSettings;
  // alphaRef repeats the index, so a settings entry can be recognised by its slot later on.
  for (int index = kDefaultPresetCount; index < 12; ++index) {
    EXPECT_EQ(table.Add({.alphaRef = static_cast<float>(index)}), index);
  }
  // Settings marked as free are turned down and take up no slot.
  EXPECT_EQ(table.Add({.slotState = SlotState::Free}), kNoIndex);
  EXPECT_EQ(table.Remove(7)->alphaRef, 7);
  EXPECT_FALSE(table.Remove(7));
  EXPECT_FALSE(table.Remove(12));
  // The gap at 7 is filled before a new slot 12 is opened, and the neighbour at 8 keeps its
  // settings.
  EXPECT_EQ(table.Add({}), 7);
  EXPECT_EQ(table.Find(8)->alphaRef, 8);
}

TEST_F(Pipeline, LendsOperationsWithoutTheirOldLightsAndGrowsInBatches) {
  RenderOperationMesh* last = nullptr;
  for (int i = 0; i < 750; ++i) last = &pipeline->AcquireMeshOperation();
  last->lights.Add({});
  last->Release();
  // The operation just released is the one free among 750, so it must be lent again, with its
  // light list emptied.
  EXPECT_EQ(&pipeline->AcquireMeshOperation(), last);
  EXPECT_EQ(last->lights.lightCount, 0u);
  EXPECT_EQ(pipeline->meshOperations.Size(), 750u);

  // One request beyond 750 adds 250 operations at once.
  pipeline->AcquireMeshOperation();
  EXPECT_EQ(pipeline->meshOperations.Size(), 1000u);
}

TEST_F(Pipeline, LeavesNothingBehindWhenItIsDestroyedInMidFrame) {
  ClosePass();
  GameObject& living = Spawn("square");
  GameObject& dying = Spawn("square");
  DrawFrame();
  ASSERT_NE(dying.render->renderOperation, nullptr);
  // The checks below still read this object, so they rely on DestroyObject not freeing it at once.
  scene->DestroyObject(&dying);
  pipeline->SubmitPass(kPass);
  // Pass and pipeline are both waiting when the pipeline goes away, and the next EngineFrame must
  // not touch them: runs_ stays at 1.
  GraphicGlobals::SubmitPipeline(*pipeline);

  pipeline.reset();
  EXPECT_EQ(living.render->renderOperation, nullptr);
  EXPECT_EQ(dying.render->renderOperation, nullptr);
  EngineFrame();
  EXPECT_EQ(runs_, 1);
}

}  // namespace
}  // namespace Tresk
