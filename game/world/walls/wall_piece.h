#pragma once

#include <cstdint>

#include "engine/core/math/transform.h"
#include "game/world/grid/grid_cell.h"
#include "game/world/walls/wall_piece_kind.h"

class CCommonGameObject;
struct CWallStyle;

/// On the centre of a cell, turned about the up axis by that many eighths of a turn.
Tresk::Transform WallTransform(GridCell cell, int eighthTurns);

/// Takes null.
void ShowWallObject(CCommonGameObject* object, bool shown, float alpha = 1);

/// One model along a link.
class WallPiece {
 public:
  WallPiece(const Tresk::Transform& placement, const CWallStyle& pieceStyle, WallPieceKind pieceKind,
            uint32_t pieceSeed)
      : style(pieceStyle), kind(pieceKind), seed(pieceSeed), transform(placement) {}
  ~WallPiece() { ReleaseVisuals(); }
  WallPiece(const WallPiece&) = delete;
  WallPiece& operator=(const WallPiece&) = delete;

  /// Creates the objects that are missing.
  void CreateVisuals();
  void ReleaseVisuals();
  void Show(bool shown, float alpha);

  /// Null without visuals, and when the model's package is not loaded.
  CCommonGameObject* Object() const { return object_; }
  /// Only a breach has one.
  CCommonGameObject* Halo() const { return halo_; }

  const CWallStyle& style;
  const WallPieceKind kind;
  const uint32_t seed;
  const Tresk::Transform transform;

 private:
  void CreateObject();
  void CreateHalo();

  CCommonGameObject* object_ = nullptr;
  CCommonGameObject* halo_ = nullptr;
};
