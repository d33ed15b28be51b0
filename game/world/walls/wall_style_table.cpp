/*
 * Lays out at compile time which run of the asset table serves each piece kind of each wall style,
 * and spawns pieces from those runs. WithModels numbers a whole style from its first asset, and
 * Variant copies a base style and replaces a few frames. CWallStyleTable only views this constant
 * data: Init makes it ready but empty, and Build then lets Find see the styles. CreatePiece takes
 * the model and the texture shift from the seed.
 */
#include "game/world/walls/wall_style_table.h"

#include <algorithm>

#include "engine/core/math/game_random.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/resource/records/render_material_resource.h"
#include "game/framework/app/startup_names.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/view/spawn.h"
#include "game/world/visuals/common_game_object.h"

namespace {

using enum WallStyleId;
using Kind = WallPieceKind;

/// How many models a style has of each straight kind. It has as many of each diagonal kind.
using ShapeCounts = std::array<int, kWallShapeCount>;

constexpr uint32_t kBuilt =
    WallStyleFlag::BlocksSight | WallStyleFlag::MarksFaces | WallStyleFlag::HasOpenWalls;
constexpr uint32_t kBothTextures = WallTextureFlag::Up | WallTextureFlag::Down;

/// A style's models follow each other in the asset table, in the order of their kinds. Open walls keep their
/// textures where they are.
constexpr CWallStyle WithModels(CWallStyle style, int firstAsset, const ShapeCounts& counts,
                                uint32_t textureFlags = 0) {
  // The running firstAsset ties the enum's order to the asset table, so a changed count or kind
  // moves all later models of the style. For kDungeon the counts add up to 14: straight kinds
  // start at 166, diagonal ones at 180, and the nine posts at 194, ending at 202. A kind with
  // count 0 takes no room, and its firstAsset is that of the next kind.
  for (size_t kind = 0; kind < kWallPieceKindCount; ++kind) {
    const bool post = kind >= 2 * kWallShapeCount;
    const size_t shape = kind % kWallShapeCount;
    // Posts have to be ruled out first, because the remainder means nothing for them: Pilar is 34,
    // and 34 % 13 = 8 is the value of LineOpen.
    const bool open = !post && shape >= static_cast<size_t>(Kind::LineOpen);
    style.pieceLists[kind] = {firstAsset, post ? 1 : counts[shape], open ? 0 : textureFlags};
    firstAsset += style.pieceLists[kind].count;
  }
  return style;
}

/// A style that differs from its base in the listed frames, whose models follow each other.
constexpr CWallStyle Variant(const CWallStyle& base, WallStyleId id, std::string_view name, int firstAsset,
                             std::span<const Kind> frames) {
  // The compatible list points at the id inside the base, so the base must have static storage, as
  // kDungeon and kTemple do.
  CWallStyle style{id, base.flags, name, {&base.id, 1}, base.pieceLists};
  for (Kind kind : frames) {
    WallPieceList& list = style.pieceLists[static_cast<size_t>(kind)];
    // Frames are numbered in the order listed: with kAllFrames from 203, LineDoor gets 203,
    // LinePortal 204, DiagoDoor 205 and DiagoPortal 206. The texture flags of the base stay.
    list.firstAsset = firstAsset++;
    list.count = 1;
  }
  return style;
}

constexpr ShapeCounts kOneOfEach = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr Kind kPortals[] = {Kind::LinePortal, Kind::DiagoPortal};
constexpr Kind kAllFrames[] = {Kind::LineDoor, Kind::LinePortal, Kind::DiagoDoor, Kind::DiagoPortal};
constexpr WallStyleId kDungeons[] = {DungeonMaudit, DungeonMuraille, DungeonPassage, DungeonSouterrain};
constexpr WallStyleId kTemples[] = {TempleRenaissance, TempleShaolin};

constexpr CWallStyle kDungeon =
    WithModels({Dungeon, kBuilt, "Dungeon", kDungeons, {}}, 166, {2, 2, 2, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1});
constexpr CWallStyle kTemple = WithModels({Temple, kBuilt, "Temple", kTemples, {}}, 254,
                                          {1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1}, kBothTextures);

constexpr CWallStyle kStyles[] = {
    WithModels({Cave, kBuilt | WallStyleFlag::OpenWallEnds, "Cave", {}, {}}, 53,
               {4, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, kBothTextures),
    WithModels({Cite, kBuilt, "Cite", {}, {}}, 96, kOneOfEach, WallTextureFlag::Down),
    WithModels({Ysmer, kBuilt, "Ysmer", {}, {}}, 131, kOneOfEach),
    kDungeon,
    Variant(kDungeon, DungeonMaudit, "Dungeon Maudit", 203, kAllFrames),
    Variant(kDungeon, DungeonMuraille, "Dungeon Muraille", 207, kAllFrames),
    Variant(kDungeon, DungeonPassage, "Dungeon Passage", 211, kAllFrames),
    Variant(kDungeon, DungeonSouterrain, "Dungeon Souterrain", 215, kAllFrames),
    WithModels({Forest, 0, "Forest", {}, {}}, 219, {4, 4, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0}),
    kTemple,
    Variant(kTemple, TempleRenaissance, "Temple Renaissance", 287, kPortals),
    Variant(kTemple, TempleShaolin, "Temple Shaolin", 289, kPortals),
};

constexpr int kTextureShiftCount = 8;

void ShiftTextures(CCommonGameObject& object, uint32_t textureFlags, float shift) {
  const Tresk::RenderMeshInstance* mesh = object.MeshInstance();
  if (!mesh || mesh->lods.Empty()) return;
  // Only the first level of detail is shifted, and in it the first material of each part.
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

}  // namespace

CCommonGameObject* CWallStyle::CreatePiece(WallPieceKind kind, uint32_t seed) const {
  const WallPieceList& list = Pieces(kind);
  // Has to come before firstAsset is used, which for an empty list belongs to another kind.
  if (list.count == 0) return SpawnGameObject(Asset::kHelperBox);

  Tresk::GameRandom random{seed, 0};
  // A single model uses up no random number, so a second model added to a list also changes the
  // texture shift that a given seed leads to.
  const int entry = list.count > 1 ? RandomIndex(random, list.count) : 0;
  CCommonGameObject* object = SpawnGameObject(list.firstAsset + entry);
  if (object && list.textureFlags != 0) {
    // Shifts go in steps of an eighth, from 0 to 0.875; a draw of 3 gives 0.375.
    const auto eighths = static_cast<float>(RandomIndex(random, kTextureShiftCount));
    ShiftTextures(*object, list.textureFlags, eighths / kTextureShiftCount);
  }
  return object;
}

std::span<const CWallStyle> AllWallStyles() { return kStyles; }

// A style accepts itself without being listed. Variants list only their base, so DungeonMaudit and
// DungeonPassage reject each other although Dungeon accepts both.
bool CWallStyle::Accepts(WallStyleId other) const {
  return other == id || std::ranges::find(compatible, other) != compatible.end();
}

void CWallStyleTable::Init() {
  Clear();
  state_ = LifeState::Ready;
}

void CWallStyleTable::Shutdown() {
  Clear();
  state_ = LifeState::None;
}

void CWallStyleTable::Build() {
  // Only the view is set, nothing is copied. Pointers from Find lead into kStyles and stay valid
  // after Clear and Shutdown.
  if (state_ == LifeState::Ready) styles_ = kStyles;
}

const CWallStyle* CWallStyleTable::Find(WallStyleId id) const {
  const auto found = std::ranges::find(styles_, id, &CWallStyle::id);
  return found != styles_.end() ? &*found : nullptr;
}
