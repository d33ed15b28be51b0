/*
 * Spawns the guards that stand on certain library models, and starts idle clips for them and for
 * other models. DressWithGuards takes the enemy kind from the current level, then goes from dock
 * to dock, hanging a body and a shadow on the dock and a weapon on the body. What it spawns joins
 * the caller's list in that order, so that removing from the back takes a weapon before its body.
 */
#include "game/world/elements/prop_dressing.h"

#include <algorithm>

#include "engine/animation/animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/core/math/game_random.h"
#include "engine/scene/scene_node.h"
#include "game/actors/enemies/enemy_system.h"
#include "game/framework/app/startup_names.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/resources/level_table.h"
#include "game/world/level/level_lighting.h"
#include "game/world/library/library_object.h"
#include "game/world/visuals/common_game_object.h"

namespace {

constexpr int kDressedAssets[] = {516, 518, 519, 520};
constexpr StartupName kDocks[] = {StartupName::DockGuard1, StartupName::DockGuard2, StartupName::DockGuard3,
                                  StartupName::DockGuard4, StartupName::DockGuard5};
constexpr float kFirstIdleClipChance = 0.75f;

/// Small and big guards take turns on the docks.
constexpr EnemySize kSizes[] = {EnemySize::Small, EnemySize::Big};
constexpr StartupName kWeaponDocks[] = {StartupName::DockWeaponSheath, StartupName::DockWeaponHand};

/// Null when there is no such bone, or the asset is not loaded.
CCommonGameObject* SpawnOnBone(Tresk::SceneNode* bone, int asset, int lightPreset,
                               Tresk::Array<CCommonGameObject*>& spawned) {
  if (!bone) return nullptr;
  CCommonGameObject* object = SpawnGameObject(asset);
  if (!object) return nullptr;
  // Listed before anything else is done with it, since the list is how the caller finds it to
  // despawn.
  spawned.PushBack(object);
  object->lightPreset = lightPreset;
  object->HangOn(*bone);
  object->SetShown(true);
  return object;
}

}  // namespace

bool IsDressedWithGuards(const CLibraryObject& object) {
  return (object.options & LibraryObjectOptions::DressGuardDocks) != 0 &&
         std::ranges::find(kDressedAssets, object.GetFirstResourceId()) != std::end(kDressedAssets);
}

void DressWithGuards(CCommonGameObject& model, Tresk::Array<CCommonGameObject*>& spawned) {
  const int variant = Game::Levels().Level(Game::Manager().World, Game::Manager().Level).enemyModel;
  for (size_t i = 0; i < std::size(kDocks); ++i) {
    Tresk::SceneNode* dock = model.FindBone(StartupNames::Get(kDocks[i]));
    const EnemyModel& figure = EnemyModelOf(static_cast<EnemyKind>(variant), kSizes[i % 2]);
    CCommonGameObject* body = SpawnOnBone(dock, figure.body, kCharacterLightPreset, spawned);
    // A missing dock or an unloaded body ends the dressing, so docks beyond a gap stay bare; a
    // missing shadow or weapon does not.
    if (!body) return;
    SpawnOnBone(dock, Asset::kShadow, 0, spawned);
    // The weapon's dock is a bone of the body, not of the model: the sheath for i = 0, 2 and 4,
    // the hand for 1 and 3.
    Tresk::SceneNode* weaponDock = body->FindBone(StartupNames::Get(kWeaponDocks[i % 2]));
    if (CCommonGameObject* weapon = SpawnOnBone(weaponDock, figure.weapon, kCharacterLightPreset, spawned)) {
      weapon->SetCulling(CullingRegistration::Dynamic);
    }
    if (body->Controller()) {
      const bool first = RandomFloat01(Game::Random()) < kFirstIdleClipChance;
      // Clip 1 needs a roll of 0.75 or more and a second clip; a body with one clip keeps to clip
      // 0.
      LoopIdleClip(*body, first || ClipCount(*body) < 2 ? 0 : 1);
    }
  }
}

void LoopIdleClip(CCommonGameObject& model, int clip, float speed) {
  model.StartAnimLayer();
  model.AddAnimEntry(clip, true, RandomFloat01(Game::Random()), speed);
}

int ClipCount(const CCommonGameObject& model) {
  const Tresk::AnimationController* controller = model.Controller();
  return controller ? static_cast<int>(controller->system->clips.size()) : 0;
}
