#include "game/world/walls/wall_piece.h"

#include <utility>

#include "engine/core/math/game_random.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/resource/records/render_material_resource.h"
#include "engine/scene/scene_node.h"
#include "game/framework/app/startup_names.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/view/spawn.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/walls/wall_style_table.h"

namespace {

constexpr int kTextureShiftCount = 8;
constexpr float kHaloSpeed = 0.1f;

void ShiftTextures(CCommonGameObject& object, uint32_t textureFlags, float shift) {
  const Tresk::RenderMeshInstance* mesh = object.MeshInstance();
  if (!mesh || mesh->lods.Empty()) return;
  for (const Tresk::SubMeshInstance& part : mesh->lods.Front()) {
    Tresk::RenderMaterial* material = part.materials.First();
    if (!material || !material->resource) continue;
    const std::string_view name = material->resource->entryName;
    if (((textureFlags & WallTextureFlag::Up) && name.ends_with("#up")) ||
        ((textureFlags & WallTextureFlag::Down) && name.ends_with("#down"))) {
      material->Set(StartupNames::Get(StartupName::DeltaU), shift);
    }
  }
}

void LoopFirstClip(CCommonGameObject& object, float speed) {
  object.StartAnimLayer();
  object.AddAnimEntry(0, true, 0, speed);
}

}  // namespace

CCommonGameObject* CWallStyle::CreatePiece(WallPieceKind kind, uint32_t seed) const {
  const WallPieceList& list = Pieces(kind);
  if (list.count == 0) return SpawnGameObject(Asset::kHelperBox);

  Tresk::GameRandom random{seed, 0};
  const int entry = list.count > 1 ? RandomIndex(random, list.count) : 0;
  CCommonGameObject* object = SpawnGameObject(list.firstAsset + entry);
  if (object && list.textureFlags != 0) {
    const auto eighths = static_cast<float>(RandomIndex(random, kTextureShiftCount));
    ShiftTextures(*object, list.textureFlags, eighths / kTextureShiftCount);
  }
  return object;
}

Tresk::Transform WallTransform(GridCell cell, int eighthTurns) {
  const float angle = static_cast<float>(eighthTurns) * (Tresk::Pi / 4);
  return {CellCentre(cell), Tresk::Quaternion::FromAxisAngle(Tresk::Vector3::UnitY, angle)};
}

void ShowWallObject(CCommonGameObject* object, bool shown, float alpha) {
  if (!object) return;
  object->SetShown(shown);
  object->SetColorScale({1, 1, 1, alpha});
}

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
  object_->SetLogicMode(animated ? LogicMode::WhileDrawn : LogicMode::Never);
}

void WallPiece::CreateHalo() {
  halo_ = SpawnGameObject(kind == WallPieceKind::LineBreak ? Asset::kHaloBreak : Asset::kHaloDiagonalBreak);
  if (!halo_) return;
  halo_->node->SetLocalTransform(transform);
  halo_->SetLogicMode(LogicMode::WhileDrawn);
  if (halo_->Controller()) LoopFirstClip(*halo_, kHaloSpeed);
}

void WallPiece::ReleaseVisuals() {
  DespawnSceneObject(std::exchange(object_, nullptr));
  DespawnSceneObject(std::exchange(halo_, nullptr));
}

void WallPiece::Show(bool shown, float alpha) {
  ShowWallObject(object_, shown, alpha);
  ShowWallObject(halo_, shown, alpha);
}
