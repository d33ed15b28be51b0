/*
 * Draws a group of animated figures over a menu page. Start spawns them, begins the resting loop
 * and then places, fades and lights them, so that the very first frame is right; Update repeats
 * camera, animation, fade and placement. Every spawned object gets the same transform and fade
 * level. `nextAnimation_` is empty while a loop plays, and during a one-shot it names the loop to
 * return to.
 */
#include "game/interface/pages/menu_scene_3d.h"

#include <algorithm>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_entry.h"
#include "engine/animation/animation_layer.h"
#include "engine/animation/gc_animation_skeleton.h"
#include "engine/animation/key_tracks.h"
#include "engine/scene/camera.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/scene.h"
#include "game/actors/heroes/hero_types.h"
#include "game/framework/game.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/resources/assets.h"
#include "game/framework/view/game_renderer.h"
#include "game/framework/view/projection.h"
#include "game/framework/view/spawn.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/gui/page_names.h"
#include "game/interface/menu/item.h"
#include "game/interface/menu/page.h"
#include "game/interface/menu/page_toolkit.h"

using Tresk::AnimationController;
using Tresk::AnimationEntry;
using Tresk::GameObject;
using Tresk::Quaternion;
using Tresk::Vector3;

namespace {

constexpr GameView kView = GameView::OverUi;
// Without shadows only this many assets are spawned, so the shadows must stay last in the list in
// SpawnObjects.
constexpr size_t kFigureCount = 4;
constexpr size_t kAnchorObject = 1;
constexpr float kFadeInTime = 0.5f;
constexpr float kWideAspect = 16.0f / 9;

AnimationController* ControllerOf(const GameObject* object) {
  return object ? object->Controller() : nullptr;
}

// Null as soon as any link is missing. That includes a figure for which Play found no clip, as its
// layers were cleared.
const AnimationEntry* FirstEntryOf(const GameObject* object) {
  const AnimationController* controller = ControllerOf(object);
  if (!controller || controller->layers.Empty() || controller->layers.Front()->entries.Empty())
    return nullptr;
  return controller->layers.Front()->entries.Front().get();
}

void Play(AnimationController& controller, std::string_view name) {
  controller.ClearLayers();
  for (const Tresk::ClipHandle clip : controller.system->clips) {
    // Matching the end of the name allows a different prefix for each figure. It also keeps
    // "victory_screen" from picking the loop, whose name ends in "_l".
    if (!clip || !clip->name.Text().ends_with(name)) continue;
    Tresk::AnimationLayer& layer = *controller.AddLayerAutoName();
    // Root motion is off on layer and entry, as the place of the figures comes from PlaceObjects.
    layer.SetFlag(Tresk::LayerRootMotion, false);
    AnimationEntry& entry = *layer.AddEntryAutoName(clip);
    entry.SetFlag(Tresk::EntryRootMotion, false);
    // 0 sets no limit, so a loop goes on until another clip is played; other clips stop after one
    // pass, which AdvanceAnimation waits for.
    entry.maxLoops = name.ends_with("_l") ? 0 : 1;
    return;
  }
}

Quaternion FromAngles(const Vector3& radians) {
  return Quaternion::FromAxisAngle(Vector3::UnitZ, radians.z) *
         Quaternion::FromAxisAngle(Vector3::UnitY, radians.y) *
         Quaternion::FromAxisAngle(Vector3::UnitX, radians.x);
}

// A fade page with an alpha of 0.25 gives 0.75. Without a built fade page the screen counts as
// fully bright.
float ScreenBrightness() {
  const Menu::CPage* fade = Game::Gui().MainLayer().FindPage(PageName::kMainFade);
  return fade && fade->IsBuilt() ? 1 - fade->Root().Alpha() : 1;
}

/// Where the playing clip has a bone at its start.
Vector3 RestPosition(const GameObject* object, std::string_view bone) {
  const AnimationEntry* entry = FirstEntryOf(object);
  if (!entry) return {};
  for (const Tresk::BoneTrack& track : entry->clip->boneTracks) {
    // The first track whose name contains `bone` is taken, so an empty name would match the first
    // track of the clip.
    if (track.boneName.Text().find(bone) != std::string_view::npos) return Sample(track, 0).position;
  }
  return {};
}

}  // namespace

void MenuScene3D::Start(const MenuScene3DConfig& config) {
  // Figures of an earlier Start must go first, or their pointers would be overwritten while they
  // stayed in the scene.
  Stop();
  config_ = config;
  camera_ = ToMatrix34(Tresk::Transform{config.cameraPosition, FromAngles(config.cameraAngles)});
  fadeTime_ = 0;
  // The order matters: the animation needs spawned objects, and an anchored placement needs both
  // the camera set here and a playing clip to read the bone from.
  ApplyCamera();
  SpawnObjects();
  PlayAnimation(RestingLoop());
  PlaceObjects();
  // A frame may be drawn before the first Update.
  ApplyFade();
  AlignLights();
}

void MenuScene3D::Stop() {
  // The exchange empties each slot, so the other methods, which skip null slots, do not touch a
  // despawned object.
  for (GameObject*& object : objects_) DespawnSceneObject(std::exchange(object, nullptr));
}

void MenuScene3D::Update(bool closing) {
  ApplyCamera();
  AdvanceAnimation();
  UpdateFade(closing);
  PlaceObjects();
}

void MenuScene3D::PlayAnimation(std::string_view name) {
  for (const GameObject* object : objects_) {
    if (AnimationController* controller = ControllerOf(object)) Play(*controller, name);
  }
  nextAnimation_ = {};
}

void MenuScene3D::PlayOneShot() {
  PlayAnimation(config_.victory ? MenuSceneAnimations::kVictory : MenuSceneAnimations::kDefeat);
  // Set after PlayAnimation, which clears it; the other way round, the figures would not return to
  // their loop.
  nextAnimation_ = RestingLoop();
}

std::string_view MenuScene3D::RestingLoop() const {
  return config_.victory ? MenuSceneAnimations::kVictoryLoop : MenuSceneAnimations::kDefeatLoop;
}

void MenuScene3D::SpawnObjects() {
  const bool costumed =
      config_.costumeCheck && Hero::IsCostumeLevel(Game::Campaign().world, Game::Campaign().level);
  // The order fixes the slots in `objects_`, and kAnchorObject relies on it.
  const std::array assets = {costumed ? Asset::kAveranCostume : Asset::kAveran,
                             Asset::kOru,
                             Asset::kVek,
                             Asset::kQuolo,
                             Asset::kShadowAveran,
                             Asset::kShadowOru,
                             Asset::kShadowVek};
  for (size_t i = 0; i < (config_.withShadows ? assets.size() : kFigureCount); ++i) {
    objects_[i] = SpawnSceneObject(Game::OverUiScene(), ModelAsset(assets[i]));
    if (!objects_[i]) continue;
    objects_[i]->SetFlag(Tresk::ObjectRendered, true);
    objects_[i]->SetFlag(Tresk::ObjectLogicOff, false);
  }
}

// The aspect is 16:9 on any screen; PlaceObjects makes up for narrower ones.
void MenuScene3D::ApplyCamera() const {
  Game::Renderer().GetProjection(
      kView, Tresk::Camera().Init(config_.cameraNear, config_.cameraFar, config_.fov, kWideAspect));
  Game::Renderer().SetCamera(camera_, kView);
}

void MenuScene3D::AdvanceAnimation() {
  const auto hasFinished = [](const GameObject* object) {
    const AnimationEntry* entry = FirstEntryOf(object);
    return entry && entry->Has(Tresk::EntryStopped);
  };
  // The first figure to finish sends the whole group back to the loop, so that they start it
  // together.
  if (IsPlayingOneShot() && std::ranges::any_of(objects_, hasFinished)) PlayAnimation(nextAnimation_);
}

void MenuScene3D::UpdateFade(bool closing) {
  fadeTime_ = std::min(fadeTime_ + Game::InterfaceFrameTime(), kFadeInTime);
  ApplyFade();
  // The frame just set keeps its level; from the next one on, each closing frame starts again from
  // 0 and stays almost invisible. With followFade this time has no effect.
  if (closing) fadeTime_ = 0;
}

void MenuScene3D::ApplyFade() const {
  const float level = config_.followFade ? ScreenBrightness() : fadeTime_ / kFadeInTime;
  for (GameObject* object : objects_) {
    if (!object) continue;
    const auto [r, g, b, a] = object->GetColorScale();
    // Alpha mode keeps the object's red, green and blue; brightness mode keeps its alpha but
    // replaces the three with one grey level.
    const bool fadesAlpha = config_.colourMode == MenuScene3DConfig::ColourMode::Alpha;
    object->SetColorScale(fadesAlpha ? Tresk::Color{r, g, b, level} : Tresk::Color{level, level, level, a});
  }
}

void MenuScene3D::PlaceObjects() const {
  const float wideness = ScreenWideness();
  // On a wide screen, with wideness 1, the offset is 0 and the scale 1. With a narrowScale of 0.8,
  // a wideness of 0.5 gives a scale of 0.9 and half the offset, along the camera's right axis.
  Tresk::Transform place{.position = camera_.Column(0) * (config_.narrowOffset * (1 - wideness)),
                         .scale = Vector3::One * Tresk::Lerp(config_.narrowScale, 1, wideness)};
  if (config_.anchorItem) place.position += AnchorOffset();
  for (GameObject* object : objects_) {
    if (object) object->node->SetLocalTransform(place);
  }
}

Vector3 MenuScene3D::AnchorOffset() const {
  // The bone is read at the start of the clip and not in its current pose, so the group does not
  // sway with the animation.
  const Vector3 rest = RestPosition(objects_[kAnchorObject], config_.anchorBone);
  // The camera looks along its negative third axis, hence the minus. Unprojecting at the bone's
  // own depth shifts the group across the view without changing its distance.
  const float depth = -Dot(rest - camera_.Translation(), camera_.Column(2));
  const auto anchor =
      UnprojectScreenPoint(Game::Renderer().View(kView), config_.anchorItem->GetScreenCentre(), depth);
  // If the point cannot be unprojected, the offset is zero and the group stays where it was
  // placed.
  return anchor.value_or(rest) - rest;
}

void MenuScene3D::AlignLights() const {
  // Turning two axes round makes a half turn about the camera's up axis. Negating just one would
  // mirror the basis, which no quaternion can express.
  const Quaternion facing = MatrixToQuaternion(
      Tresk::Matrix34::FromAxes(-camera_.Column(0), camera_.Column(1), -camera_.Column(2)));
  // Covers every light of the scene. Once per Start is enough, as `camera_` does not change until
  // the next one.
  for (const auto& object : Game::OverUiScene().objects[Tresk::ObjectKind::Light]) {
    auto& light = static_cast<Tresk::LightObject&>(*object);
    light.color = Tresk::Color::White;
    if (light.node) light.node->SetLocalTransform({.rotation = facing});
  }
}
