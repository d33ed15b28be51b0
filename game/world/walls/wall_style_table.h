#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/world/level/life_state.h"
#include "game/world/walls/wall_format.h"
#include "game/world/walls/wall_piece_kind.h"

class CCommonGameObject;

/// Masks of CWallStyle::flags.
namespace WallStyleFlag {
inline constexpr uint32_t BlocksSight = 0x1;
/// The strip that the wall hides from the camera is blocked.
inline constexpr uint32_t MarksFaces = 0x2;
inline constexpr uint32_t HasOpenWalls = 0x4;
/// Its open walls end by themselves, without posts.
inline constexpr uint32_t OpenWallEnds = 0x8;
}  // namespace WallStyleFlag

/// Which of a piece's materials have their texture shifted at random, by the ends of their names.
namespace WallTextureFlag {
inline constexpr uint32_t Up = 0x1;
inline constexpr uint32_t Down = 0x2;
}  // namespace WallTextureFlag

/// The models that a style has for one kind of piece: a run of the asset table.
struct WallPieceList {
  int firstAsset = 0;
  int count = 0;
  uint32_t textureFlags = 0;
};

/// A regional look of walls, and how they behave.
struct CWallStyle {
  bool Has(uint32_t flag) const { return (flags & flag) != 0; }
  /// Whether links of that style may share a post with links of this one.
  bool Accepts(WallStyleId other) const;
  const WallPieceList& Pieces(WallPieceKind kind) const { return pieceLists[static_cast<size_t>(kind)]; }

  /// Spawns the model that the seed picks into the level's scene, or the helper box for a kind without
  /// models. Null when the model's package is not loaded.
  CCommonGameObject* CreatePiece(WallPieceKind kind, uint32_t seed) const;

  WallStyleId id = WallStyleId::None;
  uint32_t flags = 0;
  std::string_view name;
  std::span<const WallStyleId> compatible;
  std::array<WallPieceList, kWallPieceKindCount> pieceLists;
};

/// The twelve styles. Needs no running game.
std::span<const CWallStyle> AllWallStyles();

/// The catalogue through which walls find their styles: `Game::WallStyles()`. Empty until it is built.
class CWallStyleTable {
 public:
  void Init();
  void Shutdown();
  /// Does nothing before Init.
  void Build();
  void Clear() { styles_ = {}; }

  /// Null for an id that no style has.
  const CWallStyle* Find(WallStyleId id) const;

 private:
  LifeState state_ = LifeState::None;
  std::span<const CWallStyle> styles_;
};
