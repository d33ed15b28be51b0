#pragma once

#include <cstdint>
#include <span>

#include "game/world/ground/ground_mesh.h"

class CLightSource;

/// The ground's cells and all that is derived from them. Changes only mark what they outdate, and Refresh
/// does the work.
class CGroundSurface {
 public:
  /// The height of the chasms' floor.
  static constexpr float kChasmDepth = -23.0f;

  explicit CGroundSurface(Tresk::ContainerAllocator& pool);

  /// In ground cells. Cells keep their places; new ones are empty.
  void Resize(int width, int height);
  void Shift(int dx, int dz);
  void SetSeed(uint32_t seed);
  void SetLayer(int column, int row, uint8_t layer);
  void SetKind(int column, int row, GroundKind kind);
  /// Those of the game manager's current level.
  void BindLevelTextures();
  void SetLayerTexture(int layer, Tresk::TTexture* texture);
  /// Makes chasms of the cells whose centres the level grid marks so, and of no others.
  void SampleChasms(const CVoxel& grid);
  void ShadeAroundWalls(const CVoxel& grid);

  /// Brings the mesh up to date with the cells, the level's lighting and the game's camera.
  void Refresh(std::span<CLightSource* const> lightSources);

  int Width() const { return cells_.Width(); }
  int Height() const { return cells_.Height(); }
  uint32_t Seed() const { return seed_; }
  const GroundGrid<GroundCell>& Cells() const { return cells_; }
  /// These are as the last Refresh left them.
  const GroundGrid<GroundCell>& TiledCells() const { return tiledCells_; }
  const GroundGrid<GroundColour>& VertexColours() const { return vertexColour_; }
  const GroundRect& VisibleRect() const { return visibleRect_; }
  const GroundMesh& Mesh() const { return mesh_; }

 private:
  struct DirtyFlags {
    /// Marks what depends on what is marked.
    void Propagate();

    /// The size or the textures have changed.
    bool buffers = false;
    bool cells = false;
    bool seed = false;
    bool lighting = false;
    bool colours = false;
    bool vertices = false;
    bool indices = false;
  };

  void FollowCamera();
  void FollowDaylight();
  GroundRect RectSeenAt(float y) const;
  void BakeLight(std::span<CLightSource* const> lightSources);
  void CombineLightAndShade();
  void WriteVertices();
  GroundQuad MakeQuad(int column, int row) const;
  TextureWindow LayerWindow(uint8_t layer, int column, int row) const;
  void ListVisibleCells();

  GroundGrid<GroundCell> cells_;
  GroundGrid<GroundCell> tiledCells_;
  GroundGrid<BlockVariants> blockVariants_;
  GroundGrid<GroundColour> vertexLight_;
  GroundGrid<GroundColour> vertexShade_;
  GroundGrid<GroundColour> vertexColour_;
  uint32_t seed_ = 0;
  GroundTextures textures_;
  GroundDaylight daylight_;
  /// What the camera sees at ground level, and on the chasms' floor.
  GroundRect visibleRect_;
  GroundRect chasmRect_;
  DirtyFlags dirty_{.buffers = true};
  GroundMesh mesh_;
};
