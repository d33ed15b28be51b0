/*
 * Owns the three heroes, their orders and the bird for the length of a level, and keeps track of
 * which hero is selected. CreatePool, StartLevel and EndLevel step through state_, and a call out
 * of turn returns without effect; the pool outlasts the level and serves the next one. Selection
 * lives in two places, currentHero_ and the hero's own flag, which SelectHero and DeselectCurrent
 * change together.
 */
#include "game/actors/heroes/player_manager.h"

#include <algorithm>

#include "game/actors/characters/facing.h"
#include "game/actors/heroes/hero_classes.h"
#include "game/actors/heroes/player_order.h"
#include "game/actors/heroes/quolo_bird.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/world/elements/player_position.h"
#include "game/world/grid/best_candidate.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "game/world/visuals/common_game_object.h"

using Tresk::MakePooled;

namespace {

constexpr size_t kPoolChunkSize = 512 * 1024;

// Heroes 0, 1 and 2 get the cells {4, 4}, {10, 4} and {16, 4}, far enough apart not to share one.
constexpr GridCell DefaultStartCell(int hero) { return {4 + 6 * hero, 4}; }

/// Using a mechanism or an ability, or at the end of the level.
bool IsOccupied(const CPlayer& hero) { return hero.State() >= PlayerState::UseMechanism; }

}  // namespace

CPlayerManager::CPlayerManager() = default;
CPlayerManager::~CPlayerManager() = default;

void CPlayerManager::CreatePool() {
  if (state_ != LifeState::None) return;
  pool_.emplace("CPlayerManager", kPoolChunkSize);
  state_ = LifeState::Ready;
}

void CPlayerManager::StartLevel() {
  if (state_ != LifeState::Ready) return;
  // Set before the check for disabled play, so a level without a party still counts as loaded and
  // EndLevel can close it.
  state_ = LifeState::Loaded;
  currentHero_ = checkpointHero_ = Hero::kNone;
  if (Game::Manager().PlayDisabled()) return;

  CreateHeroes();
  for (const auto& hero : Heroes()) {
    hero->Reset();
    hero->Show();
  }
  bird_ = MakePooled<CQuoloBird>(*pool_, *GetHero(Hero::kVek));
  bird_->SetEnabled(true);
}

void CPlayerManager::CreateHeroes() {
  Tresk::HeapMemoryPool& pool = pool_->Heap();
  // The orders come first, because each hero is built with a reference to his own.
  for (auto& order : orders_) order = MakePooled<CPlayerOrder>(pool);
  // The sequence must match the Hero indices, since GetHero uses the index as the slot.
  heroes_ = {MakePooled<CPlayerAveran>(pool, *GetOrder(Hero::kAveran), pool),
             MakePooled<CPlayerOru>(pool, *GetOrder(Hero::kOru), pool),
             MakePooled<CPlayerVek>(pool, *GetOrder(Hero::kVek), pool)};
}

void CPlayerManager::EndLevel() {
  if (state_ != LifeState::Loaded) return;
  // Taken down in the reverse of creation: the bird was built from Vek, and the heroes refer to
  // their orders.
  bird_.reset();
  heroes_ = {};
  orders_ = {};
  currentHero_ = Hero::kNone;
  state_ = LifeState::Ready;
}

void CPlayerManager::PlaceHeroesAtStart() {
  const int group = Game::Manager().LevelMode == PlayMode::Test ? 1 : 0;
  for (const auto& hero : Heroes()) {
    // A hero without a start position in the section gets his default cell and a yaw of 0.
    const CPlayerPosition* start = Game::World().Section().StartPosition(hero->HeroIndex(), group);
    hero->PlaceAt(CellCentre(start ? start->cell : DefaultStartCell(hero->HeroIndex())),
                  YawRotation(start ? start->Yaw() : 0));
  }
}

void CPlayerManager::Update(float dt) {
  for (const auto& hero : Heroes()) {
    hero->Update(dt);
    CPlayerOrder& order = *GetOrder(hero->HeroIndex());
    // Measured after the hero has moved, and along the ground, so height plays no part.
    order.UpdateMarker(dt, Length(Flattened(order.Marker().Position() - hero->Position())));
  }
  if (pool_) pool_->RecordPeak();
}

void CPlayerManager::MarkHeroCells(CVoxel& grid) const {
  for (const auto& hero : Heroes()) hero->StampOccupancy(grid);
}

void CPlayerManager::ForgetRoutes() {
  for (const auto& hero : Heroes()) hero->ForgetRoute();
}

bool CPlayerManager::AllHeroesCanAct() const { return std::ranges::all_of(Heroes(), &CPlayer::CanAct); }

void CPlayerManager::SaveCheckpoint() {
  checkpointHero_ = currentHero_;
  for (const auto& hero : Heroes()) hero->SaveCheckpoint();
}

void CPlayerManager::RestoreCheckpoint() {
  // Has to come first: it empties currentHero_, without which SelectHero would return early for
  // the same hero. Selecting comes last, as restoring a hero resets his `selected` flag.
  DeselectCurrent();
  for (const auto& hero : Heroes()) hero->RestoreCheckpoint();
  if (bird_) bird_->RestoreCheckpoint();
  SelectHero(checkpointHero_);
}

void CPlayerManager::SelectHero(int index, bool keepCamera) {
  CPlayer* hero = GetHero(index);
  // Choosing the present hero again keeps his order and causes no camera cut.
  if (!hero || index == currentHero_) return;
  DeselectCurrent();
  currentHero_ = index;
  hero->Select(true);
  // StampOccupancy skips the selected hero, so a new selection changes which cells are marked.
  Game::World().Grid().RequestRefresh(GridRefresh::Dynamic);
  if (!keepCamera) Game::World().LevelCamera().RequestInstantCut();
}

void CPlayerManager::DeselectCurrent() {
  if (CPlayer* hero = GetCurrentHero()) {
    hero->Select(false);
    GetCurrentOrder()->Clear();
  }
  // Cleared last, because the lookups of the hero and his order above go by this index.
  currentHero_ = Hero::kNone;
}

bool CPlayerManager::CurrentHeroAcceptsOrders() const {
  const CPlayer* hero = GetCurrentHero();
  if (!hero) return true;
  // In a danger zone, being hidden or in costume is enough to keep taking orders.
  return !IsOccupied(*hero) && (!hero->Flags().inDanger || hero->Flags().hidden || hero->Flags().costume);
}

bool CPlayerManager::CurrentHeroIsFree() const {
  const CPlayer* hero = GetCurrentHero();
  return !hero || (!IsOccupied(*hero) && hero->IsOnScreen());
}

int CPlayerManager::PickHeroByRay(const Tresk::Vector3& origin, const Tresk::Vector3& direction) const {
  BestCandidate<int> nearest;
  for (const auto& hero : Heroes()) {
    CCommonGameObject* body = hero->System().Body();
    if (hero->HeroIndex() == currentHero_ || !hero->Flags().shown || !body) continue;
    // A ray that misses the body yields no distance, and that hero is not offered.
    if (const auto distance = body->RayTest(origin, direction)) nearest.Offer(hero->HeroIndex(), *distance);
  }
  return nearest.ValueOr(Hero::kNone);
}
