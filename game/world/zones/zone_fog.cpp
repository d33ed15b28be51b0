/*
 * Covers a zone with a curtain that fades out once the current hero stands in its polygon.
 * CreateVisuals builds the curtain, UpdateFade moves its strength and ReleaseVisuals drops it.
 * `active` is the wanted state and alpha_ the shown one; both live on while there is no curtain,
 * and RestoreCheckpoint sets the two together.
 */
#include "game/world/zones/zone_fog.h"

#include <algorithm>
#include <vector>

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/world/level/editing.h"
#include "game/world/level/game_world.h"
#include "game/world/zones/fog_curtain.h"

namespace {

constexpr Tresk::Color kFogColour{0.25f, 0.25f, 0.25f, 1};
constexpr float kFadePerSecond = 2;

float CurtainHeight() {
  const int level = Game::Manager().CurrentLevelIndex();
  const bool tallScenery = level == LevelIndex(2, 5) || level == LevelIndex(2, 9);
  return tallScenery ? 5.0f : 3.8f;
}

}  // namespace

CZoneFog::CZoneFog(int id) : CZone(SectionElementType::ZoneFog, id, kFogColour) {}

CZoneFog::~CZoneFog() = default;

void CZoneFog::ApplyViewMode(ViewMode mode) { ShowMarker(IsShownForEditing(mode, LevelViewFlag::FogZones)); }

void CZoneFog::StampStaticFootprint(CVoxel& grid) { StampArea(grid, CellFlag::FogZone); }

void CZoneFog::CreateVisuals() {
  CZone::CreateVisuals();
  curtain_.reset();
  std::vector<Tresk::Vector3> border;
  for (const ZonePoint& point : polygon.Points()) border.push_back(point.world);
  // Outside these limits the zone works on without a curtain, which is why ApplyFade tests for
  // null.
  if (border.size() < FogCurtain::kMinPoints || border.size() > FogCurtain::kMaxPoints) return;
  if (IsEditing()) return;
  curtain_ = Tresk::MakePooled<FogCurtain>(LevelPool(), border, CurtainHeight());
  // The zone may have faded before its visuals were made again, so the new curtain takes over the
  // present alpha_.
  ApplyFade();
}

void CZoneFog::ReleaseVisuals() {
  CZone::ReleaseVisuals();
  curtain_.reset();
}

bool CZoneFog::HoldsCurrentHero() const {
  const CPlayerManager& players = Game::World().Players();
  const CPlayer* hero = players.IsLoaded() ? players.GetCurrentHero() : nullptr;
  return hero && polygon.Contains(hero->Position());
}

void CZoneFog::UpdateFade(float seconds) {
  if (active && HoldsCurrentHero()) active = false;
  const float target = active ? 1 : 0;
  if (alpha_ == target) return;
  const float limit = kFadePerSecond * seconds;
  // The step is held within the limit either way: 0.1 seconds allow 0.2, so alpha_ goes from 1 to
  // 0.8, and a full fade takes half a second.
  alpha_ = Tresk::Saturate(alpha_ + std::min(std::max(target - alpha_, -limit), limit));
  ApplyFade();
}

void CZoneFog::RestoreCheckpoint() {
  if (!checkpointActive_) return;
  active = *checkpointActive_;
  alpha_ = active ? 1 : 0;
  ApplyFade();
}

void CZoneFog::ApplyFade() {
  if (curtain_) curtain_->SetStrength(alpha_);
}
