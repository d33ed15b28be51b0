/*
 * Builds a small stage at a point far from the level, plays one clip on each animated actor there
 * and watches for the hero's clip to end. Start fixes the camera first, because the light is aimed
 * by its angles, and then spawns the actors, hangs the props on the guard, starts the clips and
 * lights the result. Update only turns Playing into Done; the actors, the light and the background
 * picture stay until Stop. Stop undoes what Start set up, and Start calls it first, so a scene can
 * be started over a running one.
 */
#include "game/interface/presentation/defeat_scene.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/animation/gc_animation_skeleton.h"
#include "engine/animation/skeleton.h"
#include "engine/core/text_format.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/resource/records/go_model_data.h"
#include "engine/scene/default_creators.h"
#include "engine/scene/node_names.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/light_object.h"
#include "game/framework/game.h"
#include "game/framework/resources/assets.h"
#include "game/framework/view/game_renderer.h"
#include "game/framework/view/spawn.h"
#include "game/interface/presentation/level_facts.h"
#include "game/world/level/game_world.h"

using Tresk::GameObject;
using Tresk::ObjectKind;
using Tresk::Quaternion;
using Tresk::Vector3;

/// The models by DefeatActor, and the two words by which their clips are known.
struct DefeatScene::Cast {
  std::array<int, 6> assets{};
  std::string_view heroWord;
  std::string_view sizeWord;
};

namespace {

/// Actors are the engine's plain objects, which the level neither culls nor lights.
constexpr std::string_view kActorType = "rtc_game_object";
// Actors and camera are both moved by this same offset, so their placement relative to each other
// stays as the stage has it.
constexpr Vector3 kStageOrigin{10000, 0, 10000};
/// The stage's resource is in hundredths of a unit.
constexpr float kStageScale = 0.01f;
/// Those that have clips of their own come first.
constexpr size_t kAnimatedActorCount = 4;

struct HeroRole {
  int body = Asset::kNone;
  int shadow = Asset::kNone;
  std::string_view word;
  /// By EnemySize.
  std::array<int, kEnemySizeCount> stages{};
};

/// By DefeatHero.
constexpr HeroRole kHeroRoles[] = {
    {Asset::kAveran, Asset::kShadowAveran, "_avw_", {Asset::kDefeatSmallAveran, Asset::kDefeatBigAveran}},
    {Asset::kOru, Asset::kShadowOru, "_oru_", {Asset::kDefeatSmallOru, Asset::kDefeatBigOru}},
    {Asset::kVek, Asset::kShadowVek, "_vek_", {Asset::kDefeatSmallVek, Asset::kDefeatBigVek}},
    {Asset::kAveranCostume,
     Asset::kShadowAveran,
     "_avw_",
     {Asset::kDefeatSmallAveran, Asset::kDefeatBigAveran}},
};

struct GuardRole {
  int body = Asset::kNone;
  int weapon = Asset::kNone;
  int hat = Asset::kNone;
};

// Indexed by EnemyKind, then by EnemySize. A row that names no hat keeps kNone, so only the last
// kind can wear one, and the enemyHat flag of Start changes nothing for the others.
constexpr GuardRole kGuardRoles[kEnemyKindCount][kEnemySizeCount] = {
    {{Asset::kPirateSmall, Asset::kKnife}, {Asset::kPirateBig, Asset::kLance2}},
    {{Asset::kRedscarfSmall, Asset::kSword1}, {Asset::kRedscarfBig, Asset::kLance2}},
    {{Asset::kSoldierSmall, Asset::kSword2}, {Asset::kSoldierBig, Asset::kLance2}},
    {{Asset::kHenchmanSmall, Asset::kSword1, Asset::kHenchmanSmallHat},
     {Asset::kHenchmanBig, Asset::kLance1, Asset::kHenchmanBigHat}},
};

bool Mentions(std::string_view name, std::string_view word) { return name.find(word) != name.npos; }

// Gives null for an empty model handle, and every later step has to allow for a null slot. The
// creator for kActorType must already be registered with the scene, which Start does before it
// spawns. The cast at the end rests on the kind asked for here.
GameObject* SpawnActor(Tresk::GoModelHandle model) {
  if (!model) return nullptr;
  Tresk::Scene& scene = Game::Scene();
  const Tresk::Transform pose{.position = kStageOrigin};
  const Tresk::SceneNode* node = scene.CreateNode(Tresk::MakeUniqueNodeName(model->entryName), &pose);
  const Tresk::ObjectCreateInfo info(node->name.Text(), model);
  Tresk::SceneObject* actor = scene.CreateObjectOfKind(ObjectKind::GameObject, kActorType, &info);
  actor->definition = nullptr;
  actor->SetFlag(Tresk::ObjectRendered, true);
  return static_cast<GameObject*>(actor);
}

Tresk::Skeleton* SkeletonOf(const GameObject* actor) {
  const Tresk::RenderMeshInstance* mesh = actor ? actor->MeshInstance() : nullptr;
  return mesh ? mesh->skeleton.get() : nullptr;
}

// Asks for the controller only when the actor has a skeleton, so one null check covers a missing
// actor, mesh, skeleton or controller.
Tresk::AnimationController* ControllerOf(const GameObject* actor) {
  return SkeletonOf(actor) ? actor->Controller() : nullptr;
}

/// On the last bone that is a dock for `what`.
void HangOnDock(GameObject* object, Tresk::Skeleton& skeleton, std::string_view what) {
  Tresk::Bone* dock = nullptr;
  for (Tresk::Bone& bone : skeleton.bones) {
    const std::string_view name = bone.name.Text();
    if (Tresk::ContainsIgnoringCase(name, "dock") && Tresk::ContainsIgnoringCase(name, what)) dock = &bone;
  }
  // Without an object or a matching bone nothing is attached, and the object stays where
  // SpawnActor put it.
  if (!object || !dock) return;
  object->node->AttachTo(dock);
  // Clears the stage position given by SpawnActor, which would otherwise be added on top of the
  // bone's own place.
  object->node->SetLocalTransform({});
}

Tresk::ClipHandle FindClip(const Tresk::AnimationController& controller, std::string_view heroWord,
                           std::string_view sizeWord) {
  for (const Tresk::ClipHandle clip : controller.system->clips) {
    if (!clip) continue;
    const std::string_view path = clip->name.Text();
    // Only the part after the last slash is compared, so a folder name cannot match. Without a
    // slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // Both words must occur, with matching case: "_oru_" and "defeat_b" pick the clip of Oru with
    // a big guard. The first match in the system's order wins.
    if (Mentions(name, heroWord) && Mentions(name, sizeWord)) return clip;
  }
  return {};
}

}  // namespace

void DefeatScene::Start(DefeatHero heroType, EnemyKind enemyKind, EnemySize enemySize, bool enemyHat) {
  Stop();
  const auto size = static_cast<size_t>(enemySize);
  const bool big = enemySize == EnemySize::Big;
  const HeroRole& hero = kHeroRoles[static_cast<size_t>(heroType)];
  const GuardRole& guard = kGuardRoles[static_cast<size_t>(enemyKind)][size];
  // The order of the six assets must follow DefeatActor, because Actor() and the loops find each
  // model by that index.
  const Cast cast{
      {hero.body, hero.shadow, guard.body, big ? Asset::kShadowGuardBig : Asset::kShadowGuardSmall,
       guard.weapon, enemyHat ? guard.hat : Asset::kNone},
      hero.word,
      big ? "defeat_b" : "defeat_s"};

  LoadCamera(hero.stages[size]);
  // Has to come before SpawnActors, which creates its objects under this type. Stop takes the
  // creator out again.
  Game::Scene().SetObjectCreator(ObjectKind::GameObject, kActorType,
                                 Tresk::DefaultObjectCreator(ObjectKind::GameObject));
  ShowLevelPicture();

  SpawnActors(cast);
  AttachToDocks();
  StartAnimations(cast);
  CreateLight();
  LightActors();
  state_ = State::Playing;
}

void DefeatScene::Update() {
  if (state_ != State::Playing) return;
  const Tresk::AnimationController* controller = ControllerOf(Actor(DefeatActor::Hero));
  const bool animated =
      controller && !controller->layers.Empty() && !controller->layers.Back()->entries.Empty();
  // Having nothing to play counts as finished, so a hero without a model or a clip cannot hold the
  // scene in Playing for ever. Otherwise the newest entry of the newest layer decides.
  if (!animated || controller->layers.Back()->entries.Back()->Has(Tresk::EntryStopped)) state_ = State::Done;
}

void DefeatScene::Stop() {
  if (!IsRunning()) return;
  Game::Renderer().SetScreenTexture(nullptr);
  // The actors go before the light, because their light lists refer to it.
  ReleaseActors();
  ReleaseLight();
  Game::Scene().SetObjectCreator(ObjectKind::GameObject, kActorType, nullptr);
  state_ = State::Stopped;
}

// Without the stage resource the camera fields keep their earlier values. If several nodes have
// "camera" in their name, the last one counts.
void DefeatScene::LoadCamera(int stageAsset) {
  const Tresk::SubLevelHandle stage = ResolvedAsset(stageAsset);
  if (!stage) return;
  if (!stage->cameras.empty()) cameraFov = stage->cameras.front().fovY;
  for (const Tresk::NodeDefinition& node : stage->nodes) {
    if (!Mentions(node.name.Text(), "camera")) continue;
    // Scaled first and moved afterwards: an x of 250 in the resource becomes 2.5 and then 10002.5
    // in the scene.
    cameraPosition = node.transform.position * kStageScale + kStageOrigin;
    const auto [x, y, z, w] = node.transform.rotation;
    // Rounding can push the sine slightly past 1, where asin would give NaN. A turn of 60 degrees
    // about Y has w = 0.866 and y = 0.5, so the sine is 0.866 and the angle 1.047 radians.
    const float sine = std::clamp(2 * (w * y - x * z), -1.0f, 1.0f);
    // At a quarter turn about Y the other two angles can no longer be told apart, so the X angle
    // is set to 0 instead of being taken from two values close to zero.
    const bool sideways = Tresk::AbsF(sine) == 1;
    cameraAngleX = sideways ? 0 : Tresk::Atan2F(2 * (y * z + w * x), 1 - 2 * (x * x + y * y));
    cameraAngleY = static_cast<float>(std::asin(double{sine}));
  }
}

void DefeatScene::SpawnActors(const Cast& cast) {
  for (size_t i = 0; i < actors_.size(); ++i) actors_[i] = SpawnActor(ModelAsset(cast.assets[i]));
}

void DefeatScene::AttachToDocks() {
  Tresk::Skeleton* guard = SkeletonOf(Actor(DefeatActor::Guard));
  if (!guard) return;
  // The dock names are matched without regard to case. A guard without a hat has a null actor
  // here, which HangOnDock passes over.
  HangOnDock(Actor(DefeatActor::Weapon), *guard, "weapon_01_hand");
  HangOnDock(Actor(DefeatActor::Hat), *guard, "hat");
}

void DefeatScene::StartAnimations(const Cast& cast) {
  const auto animated = std::span(actors_).first<kAnimatedActorCount>();
  // All or nothing: if one of the four has no controller, no clip starts, so that hero, guard and
  // shadows never move without each other.
  if (!std::ranges::all_of(animated, ControllerOf)) return;
  for (GameObject* actor : animated) {
    Tresk::AnimationController& controller = *ControllerOf(actor);
    const Tresk::ClipHandle clip = FindClip(controller, cast.heroWord, cast.sizeWord);
    if (!clip) continue;
    // A single loop lets the entry come to a stop, and that stop is what Update waits for on the
    // hero.
    controller.AddLayerAutoName()->AddEntryAutoName(clip)->maxLoops = 1;
    controller.clock->LinkAsFirstChild(&Game::CinematicClock());
    actor->SetFlag(Tresk::ObjectLogicOff, false);
  }
}

void DefeatScene::CreateLight() {
  const Tresk::LightObject* levelLight = Game::World().lighting.Light(kCharacterLightPreset);
  // Turns UnitZ by the camera's angles, so the light keeps its direction relative to the view.
  // With both angles at 0 it shines along UnitZ itself.
  const Quaternion rotation = Quaternion::FromAxisAngle(Vector3::UnitY, -cameraAngleY) *
                              Quaternion::FromAxisAngle(Vector3::UnitX, cameraAngleX);
  light_ = SpawnDirectionalLight(Game::Scene(), Rotate(rotation, Vector3::UnitZ),
                                 levelLight ? levelLight->color : Tresk::Color::White);
}

void DefeatScene::LightActors() {
  for (GameObject* actor : actors_) {
    if (!actor) continue;
    actor->unlit = false;
    // Drops whatever lights the actor came with, so that the stage light is the only one in its
    // list.
    actor->lights.Clear();
    actor->lights.PushBack(light_);
    actor->ambientTop = Game::World().lighting.presets.ambient[kCharacterLightPreset];
  }
}

void DefeatScene::ReleaseActors() {
  // Backwards, so that the weapon and the hat leave the guard's bones before the guard goes.
  for (size_t i = actors_.size(); i-- > 0;) DespawnSceneObject(std::exchange(actors_[i], nullptr));
}

// The pointer is cleared as the light goes, so no later call can reach it.
void DefeatScene::ReleaseLight() { DespawnSceneObject(std::exchange(light_, nullptr)); }
