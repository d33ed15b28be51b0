#include <algorithm>
#include <array>
#include <map>

#include "game/world/ground/ground_tiler.h"
#include "sample/levels/passes.h"

namespace Sample {
namespace {

using namespace Symbol;

constexpr float kDefaultPatchShare = 0.2f;
constexpr int kCellsPerPatch = 20;
/// In the order of the bits of a GroundTilePattern.
constexpr GridCell kNeighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

/// The tiles whose middles are nearest to a ground cell: north-west, south-east, north-east and south-west.
/// Some or all may be the same one.
std::array<Tile, 4> TilesAround(GridCell cell) {
  const Tile margin{LevelMap::kMargin, LevelMap::kMargin};
  const Tile low = Tile{cell.x / kGroundCellsPerTile, cell.z / kGroundCellsPerTile} - margin;
  const Tile high = Tile{(cell.x + 1) / kGroundCellsPerTile, (cell.z + 1) / kGroundCellsPerTile} - margin;
  return {low, high, Tile{high.x, low.z}, Tile{low.x, high.z}};
}

/// Under a thing or a doorway, the highest floor that at least two neighbours have.
int LayerOf(const LevelMap& map, Tile tile) {
  for (int layer = static_cast<int>(kFloors.size()) - 1; layer > 0; --layer) {
    const auto hasLayer = [&](Tile side) { return map.At(tile + side) == kFloors[layer]; };
    const bool inherits = map.IsWall(tile) || !map.IsTerrain(tile);
    if (hasLayer({}) || (inherits && std::ranges::count_if(kFourSides, hasLayer) >= 2)) return layer;
  }
  return 0;
}

class GroundPainter {
 public:
  explicit GroundPainter(const LevelMap& map) : size_(map.GroundSize()) {
    for (int z = 0; z < size_.z; ++z) {
      for (int x = 0; x < size_.x; ++x) {
        const auto [a, b, c, d] = TilesAround({x, z});
        const int layer =
            std::max(std::min(LayerOf(map, a), LayerOf(map, b)), std::min(LayerOf(map, c), LayerOf(map, d)));
        layers.push_back(static_cast<std::uint8_t>(layer));
      }
    }
  }

  /// Strews blots of the middle layer over about that share of the lowest.
  void AddPatches(float share, Tresk::GameRandom& random) {
    const int count = static_cast<int>(share * static_cast<float>(layers.size())) / kCellsPerPatch;
    for (int patch = 0; patch < count; ++patch) {
      GridCell cell{RandomIndex(random, size_.x), RandomIndex(random, size_.z)};
      for (int step = 0; step < kCellsPerPatch / 2; ++step) {
        Raise(cell, 1);
        cell = cell + kFourSides[RandomIndex(random, std::ssize(kFourSides))];
      }
    }
  }

  /// Raises cells until each has one higher layer beside it at most, in a shape that a tile exists for.
  void MakeDrawable() {
    for (bool changed = true; changed;) {
      changed = false;
      for (int z = 0; z < size_.z; ++z) {
        for (int x = 0; x < size_.x; ++x) {
          if (IsDrawable({x, z})) continue;
          Raise({x, z}, At({x, z}) + 1);
          changed = true;
        }
      }
    }
  }

  std::vector<std::uint8_t> layers;

 private:
  bool Contains(GridCell cell) const {
    return cell.x >= 0 && cell.x < size_.x && cell.z >= 0 && cell.z < size_.z;
  }
  int At(GridCell cell) const { return Contains(cell) ? layers[cell.z * size_.x + cell.x] : 0; }

  void Raise(GridCell cell, int layer) {
    if (Contains(cell) && At(cell) < layer)
      layers[cell.z * size_.x + cell.x] = static_cast<std::uint8_t>(layer);
  }

  bool IsDrawable(GridCell cell) const {
    unsigned higher = 0;
    int overlay = 0;
    for (std::size_t bit = 0; bit < std::size(kNeighbours); ++bit) {
      const int layer = At(cell + kNeighbours[bit]);
      if (layer <= At(cell)) continue;
      if (overlay != 0 && layer != overlay) return false;
      overlay = layer;
      higher |= 1u << bit;
    }
    return std::ranges::any_of(GroundTilePatterns(), [&](const GroundTilePattern& pattern) {
      return (higher & pattern.careMask) == pattern.valueMask;
    });
  }

  GridCell size_;
};

struct ChasmPiece {
  std::string_view shape;
  int quarterTurns = 0;
};

/// A chasm takes in the cells between its tiles and their neighbours, so it reaches right up to a wall.
bool IsChasm(const LevelMap& map, GridCell cell) {
  return std::ranges::any_of(TilesAround(cell), [&](Tile tile) { return map.At(tile) == kChasm; });
}

/// Unturned, a line has land to its north, a concave corner to its north and west, and a convex one only to
/// its north-west.
ChasmPiece PieceAt(const LevelMap& map, GridCell cell) {
  const auto isLand = [&](GridCell offset) { return !IsChasm(map, cell + offset); };
  const auto side = [](int turns) { return kFourSides[turns % 4]; };
  for (int turns = 0; turns < 4; ++turns) {
    if (isLand(side(turns)) && isLand(side(turns + 1))) return {"concave", turns};
  }
  for (int turns = 0; turns < 4; ++turns) {
    if (isLand(side(turns))) return {"line", turns};
  }
  for (int turns = 0; turns < 4; ++turns) {
    if (isLand(side(turns) + side(turns + 1))) return {"convex", turns};
  }
  return {"interior", 0};
}

}  // namespace

void AddGround(LevelBuilder& level, const SourceLine* patches) {
  GroundPainter painter(level.map);
  painter.AddPatches(patches ? patches->Number(1) : kDefaultPatchShare, level.random);
  painter.MakeDrawable();
  const auto seed = static_cast<std::int32_t>(level.random.state);
  level.Add(Authoring::GroundElement(level.NewId(),
                                     {level.output.width, level.output.height, seed, painter.layers, {}}));
}

void AddChasms(LevelBuilder& level, const SourceLine* setting) {
  const std::vector<Tile> drawn = level.map.TilesOf(kChasm);
  if (drawn.empty()) return;
  const SourceLine& line = setting ? *setting : level.map.LineOf(drawn[0]);
  const std::string family = setting ? setting->Word(1) + "*/gouffre_" : "gouffre_";
  std::map<std::string_view, int> objects;
  for (const char* shape : {"concave", "line", "convex", "interior"})
    objects[shape] = level.BestObjects(line, family + shape)[0];

  for (int z = 0; z < level.output.height; ++z) {
    for (int x = 0; x < level.output.width; ++x) {
      if (!IsChasm(level.map, {x, z})) continue;
      const ChasmPiece piece = PieceAt(level.map, {x, z});
      const Authoring::PropSource prop{objects[piece.shape], LevelMap::CellOfGround({x, z}),
                                       piece.quarterTurns};
      level.Add(Authoring::PropElement(level.NewId(), prop, SectionElementType::Chasm));
    }
  }
}

}  // namespace Sample
