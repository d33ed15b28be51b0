/*
 * Marks the static cells whose centres lie inside a zone polygon, visiting only its bounds within
 * the grid.
 */
#include "game/world/grid/voxel.h"
#include "game/world/zones/zone_polygon.h"

void CVoxel::StampPolygon(const CZonePolygon& polygon, VoxelCellFlags bits) {
  ForEachCellIn(WorldToCell(polygon.BoundsMin()), WorldToCell(polygon.BoundsMax()), [&](GridCell cell) {
    if (polygon.Contains(CellCentre(cell))) static_[Index(cell)] |= bits;
  });
}
