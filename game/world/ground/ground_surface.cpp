/*
 * Turns the ground's cells, seed, textures and light into the quads and cell lists of its mesh.
 * Setters change the source data and mark a dirty flag; Refresh adds what the camera and the
 * daylight have changed, spreads the flags to what depends on them and redoes only the marked
 * steps. Tiles, light and colours are derived grids that those steps overwrite, while the cells
 * and the shade are kept. A camera move alone costs just new cell lists.
 */
#include "game/world/ground/ground_surface.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/device/texture.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/scene_node.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/resources/assets.h"
#include "game/framework/resources/level_table.h"
#include "game/framework/view/projection.h"
#include "game/world/elements/light_source.h"
#include "game/world/ground/ground_tiler.h"
#include "game/world/level/game_world.h"

using Tresk::Vector2;
using Tresk::Vector3;

namespace {

/// The preset of the level's lighting that is baked into the ground.
constexpr int kGroundLightPreset = 2;
/// How far beyond the camera's view cells are still drawn.
constexpr Vector3 kViewMargin{1, 0, 3};
/// Where the quads of holes go.
constexpr Vector3 kOutOfSight{5000, 5000, 5000};

struct CellSpan {
  int first = 0;
  int count = 0;
};

/// The cells, of `cellCount` along one axis, that an interval touches.
CellSpan CellsBetween(float low, float high, int cellCount) {
  // Has to agree with kGroundCellSize: the test against `size` uses that one, and the cell indices
  // come from this one.
  constexpr float kCellsPerWorldUnit = 1.6666666f;
  constexpr float kJustInside = 0.001f;
  const float size = kGroundCellSize * static_cast<float>(cellCount);
  // Written as a negated test so that a NaN bound also gives no cells.
  if (cellCount == 0 || !(high >= 0 && low < size)) return {};
  const auto cellAt = [](float position) { return static_cast<int>(position * kCellsPerWorldUnit); };
  const int first = cellAt(std::max(low, 0.0f));
  // On a long enough ground, 1 to 2.5 touches cells 1 to 4, so the count is 4 - 1 + 1 = 4. Pulling
  // `high` just inside the far edge keeps it from naming a cell past the last.
  return {first, cellAt(std::min(high, size - kJustInside)) - first + 1};
}

template <class Visit>
void ForEachCell(const GroundRect& rect, Visit visit) {
  for (int row = rect.row; row < rect.row + rect.rows; ++row) {
    for (int column = rect.column; column < rect.column + rect.columns; ++column) visit(column, row);
  }
}

// A cell without a tile is cast straight to its part, so the first enumerators of GroundPart must
// stay in the order of the layers. Holes come through here too.
GroundPart PartOf(const GroundCell& cell) {
  if (cell.tile == kNoTile) return static_cast<GroundPart>(cell.layer);
  if (cell.tile == kInvalidTile) return GroundPart::Invalid;
  if (cell.layer == 1) return GroundPart::Layer1Over0;
  return cell.baseLayer == 1 ? GroundPart::Layer2Over1 : GroundPart::Layer2Over0;
}

TextureWindow TileWindow(const GroundCell& cell) {
  const TileAtlasCell place = TileVariants(cell.tile)[cell.variant];
  return {Vector2{static_cast<float>(place.column), static_cast<float>(place.row)} * kTileSize, kTileSize};
}

// Without a sun its colour stays black, and FillWithDaylight leaves just the ambient light.
GroundDaylight CurrentDaylight() {
  const CLevelLighting& lighting = Game::World().lighting;
  GroundDaylight daylight{.ambientColour = lighting.presets.ambient[0], .sunDirection = Vector3::UnitY};
  if (const Tresk::LightObject* sun = lighting.Light(kGroundLightPreset)) {
    daylight.sunDirection = sun->node->GetWorldMatrix().Column(2);
    daylight.sunColour = sun->color;
  }
  return daylight;
}

}  // namespace

CGroundSurface::CGroundSurface(Tresk::ContainerAllocator& pool)
    : cells_(pool),
      tiledCells_(pool),
      blockVariants_(pool),
      vertexLight_(pool),
      vertexShade_(pool),
      vertexColour_(pool),
      mesh_(pool) {}

void CGroundSurface::Resize(int width, int height) {
  // Rounds up, so that cells in a partial block at the edge still have variants to look up.
  const auto blocks = [](int cells) { return (cells + kGroundBlockSide - 1) / kGroundBlockSide; };
  cells_.Resize(width, height);
  tiledCells_.Resize(width, height);
  blockVariants_.Resize(blocks(width), blocks(height));
  // Corners outnumber cells by one along each axis. The three corner grids must keep equal sizes,
  // since CombineLightAndShade walks them together.
  vertexLight_.Resize(width + 1, height + 1);
  vertexShade_.Resize(width + 1, height + 1, kGroundWhite);
  vertexColour_.Resize(width + 1, height + 1, kGroundWhite);
  dirty_.buffers = true;
}

// Only source data moves; tiles, light and colours are made anew by the next Refresh. The shade
// has to move along because Refresh doesn't compute it.
void CGroundSurface::Shift(int dx, int dz) {
  cells_.Shift(dx, dz);
  vertexShade_.Shift(dx, dz, kGroundWhite);
  dirty_.cells = dirty_.lighting = true;
}

void CGroundSurface::SetSeed(uint32_t seed) {
  seed_ = seed;
  dirty_.seed = true;
}

void CGroundSurface::SetLayer(int column, int row, uint8_t layer) {
  GroundCell& cell = cells_.At(column, row);
  // An equal pair means a plain cell. Overlaps between layers appear only in tiledCells_, so this
  // grid keeps what was set.
  cell.layer = cell.baseLayer = layer;
  dirty_.cells = true;
}

void CGroundSurface::SetKind(int column, int row, GroundKind kind) {
  cells_.At(column, row).kind = kind;
  dirty_.cells = true;
}

void CGroundSurface::BindLevelTextures() {
  const LevelGroundRecord& ground = Game::Levels().Level(Game::Manager().CurrentLevelIndex()).ground;
  for (int layer = 0; layer < kChasmLayer; ++layer)
    SetLayerTexture(layer, TextureAsset(ground.layers[layer].texture).Get());
  SetLayerTexture(kChasmLayer, TextureAsset(ground.chasm.texture).Get());
  // Layer 0 lies under the others and needs no mask. SetLayerTexture has already marked the
  // buffers, so the next Refresh hands these maps to the new materials.
  textures_.blendMaps = {TextureAsset(ground.layers[1].blendMask).Get(),
                         TextureAsset(ground.layers[2].blendMask).Get()};
}

void CGroundSurface::SetLayerTexture(int layer, Tresk::TTexture* texture) {
  const auto variants = [](uint32_t texels) {
    return std::max(static_cast<int>(texels / kGroundVariantTexels), 1);
  };
  textures_.layers[layer] =
      texture ? GroundLayerTexture{variants(texture->width), variants(texture->height), texture}
              : GroundLayerTexture{};
  // Materials take their textures in Rebuild, and a new texture may have another number of
  // variants. This flag brings both up to date.
  dirty_.buffers = true;
}

// A marked hole becomes a chasm too, and turns into plain ground, not back into a hole, once its
// mark is gone. Unmarked holes stay.
void CGroundSurface::SampleChasms(const CVoxel& grid) {
  ForEachCell({0, 0, Width(), Height()}, [&](int column, int row) {
    if (grid.GetCellFlags(column * kCellsPerGroundCell + 1, row * kCellsPerGroundCell + 1) & CellFlag::Wall) {
      SetKind(column, row, GroundKind::Chasm);
    } else if (cells_.At(column, row).kind == GroundKind::Chasm) {
      SetKind(column, row, GroundKind::Ground);
    }
  });
}

void CGroundSurface::ShadeAroundWalls(const CVoxel& grid) {
  ComputeShade(vertexShade_, grid, Game::Random());
  dirty_.colours = true;
}

// Runs from causes to effects, so one pass is enough: `lighting` alone marks colours, vertices and
// indices but leaves cells and seed. `buffers` ends up marking everything, since new buffers hold
// no quads and no lists.
void CGroundSurface::DirtyFlags::Propagate() {
  if (buffers) cells = seed = lighting = true;
  colours |= lighting;
  vertices |= cells || seed || colours;
  indices |= vertices;
}

// The camera and the daylight are checked before Propagate so that their marks spread as well.
// Rebuild comes first among the steps because later ones write into its buffers, and tiles and
// colours must be ready before the quads are made. The light sources are read only when the
// lighting is marked.
void CGroundSurface::Refresh(std::span<CLightSource* const> lightSources) {
  FollowCamera();
  FollowDaylight();
  dirty_.Propagate();
  if (dirty_.buffers) mesh_.Rebuild(Width(), Height(), textures_);
  if (dirty_.seed) PickBlockVariants(blockVariants_, textures_, seed_);
  if (dirty_.cells) PickTiles(cells_, tiledCells_, seed_);
  if (dirty_.lighting) BakeLight(lightSources);
  if (dirty_.colours) CombineLightAndShade();
  if (dirty_.vertices) WriteVertices();
  if (dirty_.indices) ListVisibleCells();
  dirty_ = {};
}

// The chasms' floor lies far below the ground, so the same view covers other cells there and needs
// its own rectangle.
void CGroundSurface::FollowCamera() {
  const GroundRect visible = RectSeenAt(0);
  const GroundRect chasm = RectSeenAt(kChasmDepth);
  dirty_.indices |= visible != visibleRect_ || chasm != chasmRect_;
  visibleRect_ = visible;
  chasmRect_ = chasm;
}

void CGroundSurface::FollowDaylight() {
  const GroundDaylight before = std::exchange(daylight_, CurrentDaylight());
  dirty_.lighting |= daylight_ != before;
}

// Takes the box around the points where the screen's corners meet the plane, so a turned camera
// also gets some cells it doesn't see. Without such points the rectangle is empty and nothing is
// listed.
GroundRect CGroundSurface::RectSeenAt(float y) const {
  const auto corners = ScreenCornersToPlaneY(Game::View(), y);
  if (!corners) return {};
  Vector3 low = corners->front();
  Vector3 high = low;
  for (const Vector3& corner : *corners) {
    low = Min(low, corner);
    high = Max(high, corner);
  }
  low -= kViewMargin;
  high += kViewMargin;
  const CellSpan columns = CellsBetween(low.x, high.x, Width());
  const CellSpan rows = CellsBetween(low.z, high.z, Height());
  // Gives one and the same empty rectangle wherever the view misses the ground, so FollowCamera
  // sees no change while it stays off.
  if (columns.count == 0 || rows.count == 0) return {};
  return {columns.first, rows.first, columns.count, rows.count};
}

void CGroundSurface::BakeLight(std::span<CLightSource* const> lightSources) {
  FillWithDaylight(vertexLight_, daylight_);
  for (const CLightSource* light : lightSources)
    AddPointLight(vertexLight_, light->Position(), light->colour, light->radius);
}

void CGroundSurface::CombineLightAndShade() {
  std::ranges::transform(vertexLight_.Items(), vertexShade_.Items(), vertexColour_.Items().begin(),
                         CombineColours);
}

void CGroundSurface::WriteVertices() {
  ForEachCell({0, 0, Width(), Height()},
              [this](int column, int row) { mesh_.WriteQuad(column, row, MakeQuad(column, row)); });
  mesh_.UploadVertices();
}

// Cells of one block share the variant picked for the layer, which keeps a texture unbroken across
// the block.
TextureWindow CGroundSurface::LayerWindow(uint8_t layer, int column, int row) const {
  const int variant = blockVariants_.At(column / kGroundBlockSide, row / kGroundBlockSide)[layer];
  return textures_.layers[layer].WindowOfCell(column, row, variant);
}

GroundQuad CGroundSurface::MakeQuad(int column, int row) const {
  // kQuadIndices splits the quad along the line from the first corner to the third, so the order
  // here and the one there belong together.
  constexpr GridCell kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const GroundCell& cell = tiledCells_.At(column, row);
  GroundQuad quad;
  if (cell.kind == GroundKind::Hole) {
    // ListVisibleCells lists holes like other cells. With all four corners in one point, their
    // triangles have no area.
    for (GroundVertex& vertex : quad) vertex.position = kOutOfSight;
    return quad;
  }

  const bool chasm = cell.kind == GroundKind::Chasm;
  // The other two windows are filled only for a tiled cell, as the simple materials are given no
  // base texture or blend map.
  std::array<TextureWindow, 3> windows = {LayerWindow(chasm ? kChasmLayer : cell.layer, column, row)};
  if (cell.tile != kNoTile && !chasm) {
    windows[1] = LayerWindow(cell.baseLayer, column, row);
    windows[2] = TileWindow(cell);
  }
  for (size_t i = 0; i < quad.size(); ++i) {
    const auto [c, r] = GridCell{column, row} + kCorners[i];
    quad[i].position = {static_cast<float>(c) * kGroundCellSize, chasm ? kChasmDepth : 0,
                        static_cast<float>(r) * kGroundCellSize};
    // Neighbouring cells read the same item for a shared corner, so the light runs on without
    // seams. The last column reads index Width(), which the extra corner provides.
    quad[i].colour = vertexColour_.At(c, r);
    const Vector2 corner{static_cast<float>(kCorners[i].x), static_cast<float>(kCorners[i].z)};
    for (size_t set = 0; set < windows.size(); ++set)
      quad[i].coordinates[set] = windows[set].origin + corner * windows[set].size;
  }
  return quad;
}

void CGroundSurface::ListVisibleCells() {
  mesh_.ClearCellLists();
  ForEachCell(visibleRect_, [this](int column, int row) {
    const GroundCell& cell = tiledCells_.At(column, row);
    // Chasm cells are left to the loop below, which goes by what is seen on their floor. Since a
    // cell has one kind, it enters one list at most, as ListCell requires.
    if (cell.kind != GroundKind::Chasm) mesh_.ListCell(PartOf(cell), column, row);
  });
  ForEachCell(chasmRect_, [this](int column, int row) {
    if (tiledCells_.At(column, row).kind == GroundKind::Chasm) mesh_.ListCell(GroundPart::Chasm, column, row);
  });
  mesh_.UploadCellLists();
}
