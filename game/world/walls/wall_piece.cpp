/*
 * Places wall pieces in the world and manages the objects that show them. CreateVisuals makes the
 * piece's object from its style and seed, plus a halo for breaks; Show and ReleaseVisuals treat
 * the two as a pair. Either may be null, so each is checked on its own.
 */
#include "game/world/walls/wall_piece.h"

#include <utility>

#include "engine/scene/scene_node.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/view/spawn.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/walls/wall_style_table.h"

namespace {

constexpr float kHaloSpeed = 0.1f;

// Both callers first make sure that the object has a controller.
void LoopFirstClip(CCommonGameObject& object, float speed) {
  object.StartAnimLayer();
  object.AddAnimEntry(0, true, 0, speed);
}

}  // namespace

// Two eighths give a quarter turn, pi / 2. Values of 8 and more are fine, as they only add full
// turns: 12 equals 4.
Tresk::Transform WallTransform(GridCell cell, int eighthTurns) {
  const float angle = static_cast<float>(eighthTurns) * (Tresk::Pi / 4);
  return {CellCentre(cell), Tresk::Quaternion::FromAxisAngle(Tresk::Vector3::UnitY, angle)};
}

void ShowWallObject(CCommonGameObject* object, bool shown, float alpha) {
  if (!object) return;
  object->SetShown(shown);
  object->SetColorScale({1, 1, 1, alpha});
}

// Can be called repeatedly: what exists is kept, and what could not be made before is tried again.
void WallPiece::CreateVisuals() {
  if (!object_) CreateObject();
  if (!halo_ && (kind == WallPieceKind::LineBreak || kind == WallPieceKind::DiagoBreak)) CreateHalo();
}

void WallPiece::CreateObject() {
  object_ = style.CreatePiece(kind, seed);
  if (!object_) return;
  object_->SetShown(true);
  object_->node->SetLocalTransform(transform);
  const bool animated = object_->Controller() != nullptr;
  if (animated) LoopFirstClip(*object_, 1);
  // A piece without animation needs no logic, and is registered for culling as scenery instead.
  object_->SetLogicMode(animated ? LogicMode::WhileDrawn : LogicMode::Never);
  if (!animated) object_->SetCulling(CullingRegistration::Scenery);
}

void WallPiece::CreateHalo() {
  halo_ = SpawnGameObject(kind == WallPieceKind::LineBreak ? Asset::kHaloBreak : Asset::kHaloDiagonalBreak);
  if (!halo_) return;
  halo_->node->SetLocalTransform(transform);
  halo_->SetLogicMode(LogicMode::WhileDrawn);
  if (halo_->Controller()) LoopFirstClip(*halo_, kHaloSpeed);
}

// Each field is cleared before its object is despawned, so CreateVisuals can start afresh and no
// stale pointer remains.
void WallPiece::ReleaseVisuals() {
  DespawnSceneObject(std::exchange(object_, nullptr));
  DespawnSceneObject(std::exchange(halo_, nullptr));
}

void WallPiece::Show(bool shown, float alpha) {
  ShowWallObject(object_, shown, alpha);
  ShowWallObject(halo_, shown, alpha);
}
