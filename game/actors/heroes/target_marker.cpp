/*
 * Wraps one spawned object that shows a spot on the ground. Its methods check their pointers, so
 * after a failed spawn they do nothing visible, though Position still follows Place.
 */
#include "game/actors/heroes/target_marker.h"

#include "engine/animation/animation_entry.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/view/spawn.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/visuals/node_placement.h"

namespace {

constexpr float kHeightAboveGround = 0.05f;

}  // namespace

TargetMarker::TargetMarker() : object_(SpawnGameObject(Asset::kPlayerTarget)) {
  if (!object_) return;
  object_->SetCulling(CullingRegistration::Dynamic);
  object_->SetShown(false);
  object_->StartAnimLayer();
  entry_ = object_->AddAnimEntry(0, /*loop=*/true);
}

TargetMarker::~TargetMarker() { DespawnSceneObject(object_); }

void TargetMarker::Place(const Tresk::Vector3& point, float scale) {
  // The point's own height is dropped: a target at y = 2 is marked at 0.05, just above a ground
  // taken to lie at zero.
  position_ = {point.x, kHeightAboveGround, point.z};
  // Scales the ring across the ground only.
  if (object_) PlaceInWorld(*object_->node, {.position = position_, .scale = {scale, 1, scale}});
}

void TargetMarker::SetShown(bool shown) {
  if (object_) object_->SetShown(shown);
}

void TargetMarker::SetColor(const Tresk::Color& color, float alpha) {
  if (object_) object_->SetColorScale({color.r, color.g, color.b, alpha});
}

void TargetMarker::RestartAnimation() {
  if (entry_) entry_->Restart();
}
