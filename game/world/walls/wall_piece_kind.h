#pragma once

#include <cstddef>

/// The shapes of which walls are put together. A piece's origin is the centre of its first ground cell; a
/// straight one runs along +x, a diagonal one along (+x, +z).
enum class WallPieceKind {
  Line,
  LineX2,
  LineX4,
  LineX8,
  LineEnd,
  LineDoor,
  LinePortal,
  LineBreak,
  LineOpen,
  LineOpenX2,
  LineOpenX4,
  LineOpenEnd,
  LineOpenTrans,
  Diago,
  DiagoX2,
  DiagoX4,
  DiagoX8,
  DiagoEnd,
  DiagoDoor,
  DiagoPortal,
  DiagoBreak,
  DiagoOpen,
  DiagoOpenX2,
  DiagoOpenX4,
  DiagoOpenEnd,
  DiagoOpenTrans,
  PostL,
  PostV,
  PostJ45Left,
  PostJ45Right,
  PostPlus,
  PostX,
  PostT,
  PostY,
  Pilar,
};

inline constexpr size_t kWallPieceKindCount = static_cast<size_t>(WallPieceKind::Pilar) + 1;
/// The straight kinds come first; the diagonal ones repeat them.
inline constexpr size_t kWallShapeCount = static_cast<size_t>(WallPieceKind::Diago);

/// A straight kind, or its diagonal counterpart.
constexpr WallPieceKind OrientedKind(WallPieceKind straight, bool diagonal) {
  return static_cast<WallPieceKind>(static_cast<size_t>(straight) + (diagonal ? kWallShapeCount : 0));
}
