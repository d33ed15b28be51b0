/*
 * Cycles particle effects between a sleeping stock per category and the callers. Spawn pops a
 * sleeping effect, or creates one when the stock is empty, and wakes it. ReleaseWhenDone parks it
 * in active_, where Update polls it until its particles are gone and Release puts it back to
 * sleep. Release finds the stock through the category stored on the effect, so that field must not
 * change while the effect is out. Init has to come before Spawn, because it installs the factory
 * that CreateEffect's cast relies on.
 */
#include "game/world/visuals/particle_pool.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/framework/game.h"
#include "game/framework/resources/assets.h"
#include "game/framework/view/spawn.h"
#include "game/world/visuals/game_particle_object.h"

namespace {

CGameParticleObject* CreateEffect(EffectCategory category) {
  Tresk::Scene& scene = category == EffectCategory::HudPickup ? Game::OverUiScene() : Game::Scene();
  auto* effect =
      static_cast<CGameParticleObject*>(SpawnParticleObject(scene, ParticleAsset(EffectAsset(category))));
  if (effect) effect->category = category;
  return effect;
}

/// A sleeping effect is in no render array and its clock stands still, so it costs nothing.
void PutToSleep(CGameParticleObject& effect) {
  effect.SetFlag(Tresk::ObjectRendered, false);
  effect.SetEmitting(false);
  effect.system->clock->DetachAll();
}

// Besides undoing PutToSleep, this wipes what the last user left behind: tint, placement and the
// following of a parent.
void Wake(CGameParticleObject& effect) {
  effect.SetEmitting(true);
  effect.SetFlag(Tresk::ObjectRendered, true);
  effect.system->clock->LinkAsFirstChild(effect.scene->clock.get());
  effect.SetColorScale(Tresk::SceneObject::kNeutralColorScale);
  effect.SetColorBias(Tresk::SceneObject::kNeutralColorBias);
  effect.node->SetInheritTransform(false);
  effect.node->SetWorldTransform(Tresk::Transform::Neutral);
}

// An emitter with an emission limit is left to finish its burst. One without would keep making
// particles, and the effect would stay in active_.
void StopUnlimitedEmitters(Tresk::ParticleSystem& system) {
  for (const auto& layer : system.layers) {
    if (layer->emitter && !layer->emitter->emission_limit_enabled) layer->emitter->SetEmitting(false);
  }
}

// Having no live particles is not enough, since an effect handed over right after Spawn has none
// yet. Without the check for a first emission, Update would take it back before it was seen.
bool HasPlayedOut(const Tresk::ParticleSystem& system) {
  const bool yetToStart =
      !system.layers.Empty() && system.IsEmitting() && system.layers.Front()->emitter->emitted_count == 0;
  return !yetToStart && !system.HasLiveParticles();
}

}  // namespace

void CParticlePool::Init() {
  if (filled_) return;
  filled_ = true;
  RegisterParticleObjectFactory();
  Fill();
}

void CParticlePool::Shutdown() {
  if (!filled_) return;
  // The effects still playing out must join the free lists first, because DestroyPooled looks
  // nowhere else.
  ReleaseAll();
  DestroyPooled();
  RestoreParticleObjectFactory();
  filled_ = false;
}

void CParticlePool::Fill() {
  for (int asset = Asset::kFirstEffect; asset < Asset::kFirstEffect + Asset::kEffectCount; ++asset) {
    const EffectCategory category = EffectOfAsset(asset);
    for (int i = 0; i < AssetTable()[asset].extra; ++i) {
      CGameParticleObject* effect = CreateEffect(category);
      if (!effect) continue;
      PutToSleep(*effect);
      Stock(category).free.PushBack(effect);
    }
  }
}

void CParticlePool::DestroyPooled() {
  for (CategoryStock& stock : stocks_) {
    for (CGameParticleObject* effect : stock.free) DespawnParticleObject(effect);
    stock.free.ClearAndShrink();
  }
}

void CParticlePool::Update() {
  for (size_t i = 0; i < active_.Size();) {
    if (HasPlayedOut(*active_[i]->system)) {
      // The last effect moves into slot i, so i stays put and that effect is tested next.
      Release(*active_.SwapRemove(i));
    } else {
      ++i;
    }
  }
}

CGameParticleObject* CParticlePool::Spawn(EffectCategory category) {
  if (category == EffectCategory::None) return nullptr;
  CategoryStock& stock = Stock(category);
  // An effect made here joins the free list on release, so a stock grows to its highest demand.
  CGameParticleObject* effect = stock.free.Empty() ? CreateEffect(category) : stock.free.PopBack();
  if (!effect) return nullptr;
  Wake(*effect);
  ++stock.inUse;
  return effect;
}

void CParticlePool::ReleaseWhenDone(CGameParticleObject& effect) {
  StopUnlimitedEmitters(*effect.system);
  // From here on it no longer follows a moving owner. It still counts as in use until Release.
  effect.node->SetInheritTransform(false);
  active_.PushBack(&effect);
}

// Does not remove the effect from active_: Update and ReleaseAll do that themselves, so a caller
// must not use this after ReleaseWhenDone.
void CParticlePool::Release(CGameParticleObject& effect) {
  effect.system->Reset(/*reload=*/false);
  PutToSleep(effect);
  effect.node->ReleaseLinks();
  CategoryStock& stock = Stock(effect.category);
  stock.free.PushBack(&effect);
  --stock.inUse;
}

void CParticlePool::ReleaseAll() {
  for (CGameParticleObject* effect : active_) Release(*effect);
  active_.Clear();
}

void CParticlePool::PlayAt(EffectCategory category, const Tresk::Vector3& position) {
  CGameParticleObject* effect = Spawn(category);
  if (!effect) return;
  effect->PlaceAt(position);
  ReleaseWhenDone(*effect);
}
