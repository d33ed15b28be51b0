/*
 * Checks an element visual and the models in its slots: drawing, culling, parenting, colour,
 * animation, billboards, frame overrides and bone masks. The fixture runs a game to its menus,
 * gives a visual a root and fills slot 0 with a model; a test then changes either and reads the
 * result back. Transforms and colours can be read at once, while drawing, culling, animation and
 * material frames are settled in a frame, so those tests step the game between change and check.
 * The culling test at the end starts a game of its own because it needs another window size.
 */
#include "game/world/visuals/element_visual.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_entry.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/material/render_material.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/scene/scene.h"
#include "game/actors/heroes/hero_types.h"
#include "game/framework/app/startup_names.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/view/camera_manager.h"
#include "game/framework/view/culling_manager.h"
#include "game/framework/view/projection.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/common_game_object.h"
#include "tests/support/near.h"
#include "tests/support/test_game.h"

namespace {

using Testing::IsNear;
using Tresk::Vector3;

constexpr int kWalk = static_cast<int>(HeroAnimation::Walk);
constexpr Vector3 kOffScreen{100, 0, 0};

// Reads the flag as the last frame left it, so a change of visibility or position shows here after
// a step.
bool IsDrawn(const CCommonGameObject* object) { return object->HasFlag(Tresk::ObjectRendered); }
// World space, so parents count; it is up to date right after SetTransform, without a step.
Vector3 PositionOf(const CCommonGameObject* object) { return object->node->GetWorldTransform().position; }

/// A hero's model at the origin, at which the menus' camera looks.
class ElementVisual : public testing::Test {
 protected:
  void SetUp() override {
    game_.RunToMenus();
    visual_.CreateRoot();
    model_ = visual_.InstantiateSlot(Asset::kAveran);
    ASSERT_NE(model_, nullptr);
  }

  /// Whether the model's clip moves on in the next frames.
  bool Animates() {
    // Two frames pass before the phase is sampled, so that a new transform, clock speed or logic
    // mode has taken hold. A clip that has stopped keeps its phase and counts as not animating.
    game_.Step(2);
    const float phase = visual_.GetAnimPhase();
    game_.Step(2);
    return visual_.GetAnimPhase() != phase;
  }

  // Members are destroyed in reverse order, so the visual lets go of its objects while the game
  // still exists. The model is borrowed from the visual.
  Testing::TestGame game_;
  CElementVisual visual_;
  CCommonGameObject* model_ = nullptr;
};

TEST_F(ElementVisual, IsDrawnOnlyWhileShownAndInView) {
  EXPECT_FALSE(IsDrawn(model_));
  visual_.Show();
  // The scenery gets no culling registration, so moving out of view leaves it drawn; the model's
  // Dynamic registration is what lets it drop out.
  CCommonGameObject* scenery = visual_.InstantiateSlot(Asset::kShadow, 1);
  model_->SetCulling(CullingRegistration::Dynamic);
  game_.Step();
  EXPECT_TRUE(IsDrawn(model_));

  visual_.SetTransform({.position = kOffScreen});
  game_.Step();
  EXPECT_FALSE(IsDrawn(model_));
  EXPECT_TRUE(IsDrawn(scenery));

  visual_.Hide();
  // Back at the origin the model is in view again, which leaves Hide as the reason that it is not
  // drawn.
  visual_.SetTransform({});
  game_.Step();
  EXPECT_TRUE(model_->IsInView());
  EXPECT_FALSE(IsDrawn(model_));
  EXPECT_FALSE(IsDrawn(scenery));
}

TEST_F(ElementVisual, LeavesNothingBehind) {
  // The fixture's own visual is alive here, so the baseline includes its model.
  const size_t nodes = Game::Scene().nodes.Size();
  const size_t registrations = Game::Culling().RegistrationCount();
  {
    CElementVisual other;
    other.CreateRoot();
    other.Show();
    other.InstantiateSlot(Asset::kVek)->SetCulling(CullingRegistration::Dynamic);
    other.InstantiateSlot(Asset::kVekBook, 2);
    other.AttachSlotToBone(2, StartupNames::Get(StartupName::DockBook));
    game_.Step();
    EXPECT_EQ(Game::Culling().RegistrationCount(), registrations + 2);
  }
  // The second visual was destroyed at the closing brace; one more frame runs before the counts
  // are compared.
  game_.Step();
  EXPECT_EQ(Game::Scene().nodes.Size(), nodes);
  EXPECT_EQ(Game::Culling().RegistrationCount(), registrations);
}

TEST_F(ElementVisual, CopesWithWhatIsMissing) {
  EXPECT_EQ(visual_.InstantiateSlot(Asset::kOru), nullptr) << "the slot is occupied";
  // A failed load must leave slot 1 free, as the shadow further down goes into it.
  EXPECT_EQ(visual_.InstantiateSlot(Asset::kHaloBreak + 1000, 1), nullptr);
  EXPECT_EQ(visual_.PlayAnimEntry(0, kWalk, true), nullptr) << "there is no layer yet";
  visual_.PlayAnimLayer();
  visual_.PlayAnimLayer(1);
  for (const int clip : {-1, 1000}) EXPECT_EQ(visual_.PlayAnimEntry(0, clip, true), nullptr);
  EXPECT_EQ(visual_.PlayAnimEntry(1, 0, true), nullptr);
  // With nothing playing, the animation counts as finished at phase 1, so code that waits for the
  // end of a clip does not wait for ever.
  EXPECT_TRUE(visual_.IsAnimFinished());
  EXPECT_EQ(visual_.GetAnimPhase(), 1);

  const CCommonGameObject* shadow = visual_.InstantiateSlot(Asset::kShadow, 1);
  // An attachment that cannot be made leaves the object under the visual's root.
  visual_.AttachSlotToBone(1, StartupNames::Get(StartupName::DockGuard1));
  EXPECT_EQ(shadow->node->Parent(), visual_.Root());
}

TEST_F(ElementVisual, RidesOnAParentFromWhereverItIsPut) {
  CElementVisual platform;
  platform.CreateRoot();
  platform.SetTransform({.position = {5, 0, 0}});
  visual_.SetTransform({.position = {1, 0, 0}});
  visual_.ParentToNode(platform.Root());
  EXPECT_TRUE(IsNear(PositionOf(model_), {1, 0, 0}));

  // SetTransform takes world coordinates even under a parent: x = 6 is 1 away from the platform at
  // 5. A quarter turn about Y carries that offset from (1, 0, 0) to (0, 0, -1), hence (5, 0, -1).
  // Read as local, 6 would end at (5, 0, -6).
  visual_.SetTransform({.position = {6, 0, 0}});
  platform.SetTransform({{5, 0, 0}, Tresk::Quaternion::FromAxisAngle(Vector3::UnitY, Tresk::HalfPi)});
  EXPECT_TRUE(IsNear(PositionOf(model_), {5, 0, -1}));

  // Letting go keeps the world position, so resetting the platform no longer moves the model.
  visual_.ParentToNode(nullptr);
  platform.SetTransform({});
  EXPECT_TRUE(IsNear(PositionOf(model_), {5, 0, -1}));
}

TEST_F(ElementVisual, KeepsColourAndAlphaApart) {
  visual_.SetAlpha(0.25f);
  // The colour's own alpha of 1 must not overwrite the 0.25 set before it.
  visual_.SetSlotColour({1, 0.5f, 0, 1}, 0);
  EXPECT_EQ(model_->GetColorScale(), (Tresk::Color{1, 0.5f, 0, 0.25f}));
  // Alpha is clamped: 1.7 becomes 1, and the colour stays as it was.
  visual_.SetAlpha(1.7f);
  EXPECT_EQ(model_->GetColorScale(), (Tresk::Color{1, 0.5f, 0, 1}));
}

TEST_F(ElementVisual, PlaysAClipOnceOnItsClockWithoutMovingTheModel) {
  visual_.PlayAnimLayer();
  // The last argument doubles the speed, so the clip ends after half its duration. At 0.4 of it
  // the clip is 0.8 through; another 0.2 would bring it to 1.2, past the end.
  const float duration = visual_.PlayAnimEntry(0, kWalk, false, 0, 2)->duration;
  Game::Timer().SetSpeed(TimerClock::Game, 0);
  EXPECT_FALSE(Animates());
  Game::Timer().SetSpeed(TimerClock::Game, 1);
  game_.RunFor(duration * 0.4);
  EXPECT_FALSE(visual_.IsAnimFinished());
  game_.RunFor(duration * 0.2);
  EXPECT_TRUE(visual_.IsAnimFinished());
  EXPECT_TRUE(IsNear(PositionOf(model_), {}));
}

TEST_F(ElementVisual, AnimatesOffScreenOnlyWhenToldToAlways) {
  visual_.Show();
  visual_.PlayAnimLayer();
  visual_.PlayAnimEntry(0, kWalk, true);
  model_->SetCulling(CullingRegistration::Dynamic);
  // This mode ties animation to drawing, so the test needs both Show and the culling registration:
  // without the latter the model would still be drawn off screen.
  model_->SetLogicMode(LogicMode::WhileDrawn);
  EXPECT_TRUE(Animates());
  visual_.SetTransform({.position = kOffScreen});
  EXPECT_FALSE(Animates());
  model_->SetLogicMode(LogicMode::Always);
  EXPECT_TRUE(Animates());

  visual_.SetTransform({});
  model_->SetLogicMode(LogicMode::Never);
  EXPECT_FALSE(Animates());
}

TEST_F(ElementVisual, TurnsABillboardToTheCameraAndLightsItByItsPreset) {
  CLevelLighting& lighting = Game::World().lighting;
  // The lights must exist before the step that gives the model its preset's light and ambient
  // colour.
  lighting.CreateLights();
  lighting.presets.ambient[kCharacterLightPreset] = {0.1f, 0.2f, 0.3f, 1};
  visual_.Show();
  visual_.SetTransform({.position = {4, 0, 0}});
  model_->faceCamera = true;
  model_->lightPreset = kCharacterLightPreset;
  game_.Step();

  const Vector3 toCamera = Game::Camera().CurrentView().pose.position - Vector3{4, 0, 0};
  // The model's Z axis points at the camera's position, flattened so that the model turns about
  // the vertical without tilting.
  EXPECT_TRUE(IsNear(Rotate(model_->node->GetWorldTransform().rotation, Vector3::UnitZ),
                     Normalized(Flattened(toCamera))));
  EXPECT_TRUE(model_->node->Inherits());
  EXPECT_FALSE(model_->unlit);
  EXPECT_TRUE(model_->IsLightListed(*lighting.Light(kCharacterLightPreset)));
  EXPECT_EQ(model_->ambientTop, lighting.presets.ambient[kCharacterLightPreset]);
}

TEST_F(ElementVisual, ShowsItsOwnFrameOfAMaterialThatOthersShare) {
  visual_.Show();
  const CCommonGameObject* twin = visual_.InstantiateSlot(Asset::kAveran, 1);
  const auto frameOf = [](const CCommonGameObject* object) {
    Tresk::RenderMaterial& material = *object->MeshInstance()->lods.Front().Front().materials.First();
    return *static_cast<float*>(material.GetPropertyAddress(StartupNames::Get(StartupName::FrameIndex)));
  };
  // Neither entry may act yet: the first is disabled and the second names a submesh that the model
  // does not have.
  model_->frameOverrides = {{{.enabled = false, .frame = 3}, {.enabled = true, .subMesh = 99, .frame = 4}}};
  game_.Step();
  EXPECT_EQ(frameOf(model_), 1);

  model_->frameOverrides[0].enabled = true;
  game_.Step();
  EXPECT_EQ(frameOf(model_), 3);
  // The twin comes from the same asset, so a write into the shared material would show up here as
  // 3.
  EXPECT_EQ(frameOf(twin), 1);
}

TEST_F(ElementVisual, MasksABoneWithItsAncestors) {
  const Tresk::NameView foot = StartupNames::Get(StartupName::AveranLeftFoot);
  model_->SetBoneMaskByName(foot);
  const Tresk::Skeleton& skeleton = *model_->FindBone(foot)->skeleton;
  const auto isMasked = [&](const Tresk::Bone* bone) {
    // A bone's bit is its place in the skeleton's bone array, found by subtracting pointers, so
    // the bone must belong to this very skeleton.
    return skeleton.mask->Test(bone - skeleton.bones.data());
  };
  EXPECT_TRUE(isMasked(model_->FindBone(foot)));
  EXPECT_TRUE(isMasked(&skeleton.bones.front()));
  EXPECT_FALSE(isMasked(model_->FindBone(StartupNames::Get(StartupName::AveranRightFoot))));
}

TEST(Culling, KeepsWhatStandsAtTheSideOfAVeryWideScreen) {
  Testing::TestGame game({.windowSize = {2560, 720}});
  game.RunToMenus();
  CElementVisual visual;
  visual.CreateRoot();
  CCommonGameObject* model = visual.InstantiateSlot(Asset::kAveran);
  model->SetCulling(CullingRegistration::Dynamic);
  // Screen positions are fractions of the window: 0.98 lies just inside the right edge, projected
  // onto the ground at y = 0. At 2560 by 720 the view is over 3.5 times as wide as high, so the
  // culling volume has to follow the window's shape.
  visual.SetTransform({.position = *ScreenToPlaneY(Game::View(), {0.98f, 0.5f}, 0)});
  game.Step();
  EXPECT_TRUE(model->IsInView());

  // A fifth of the width past the edge, far enough for the model's whole extent to be out of view.
  visual.SetTransform({.position = *ScreenToPlaneY(Game::View(), {1.2f, 0.5f}, 0)});
  game.Step();
  EXPECT_FALSE(model->IsInView());
}

}  // namespace
