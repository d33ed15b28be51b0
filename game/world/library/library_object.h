#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/containers/array.h"
#include "game/world/grid/footprint_grid.h"

class CCommonGameObject;
class CTaggedStream;

/// Masks of CLibraryObject::flags.
namespace LibraryObjectFlags {

/// The model turns to the play camera's heading, whatever its rotation step.
inline constexpr uint32_t FollowCameraYaw = 0x01;
inline constexpr uint32_t Billboard = 0x02;
/// Four rotation steps instead of eight.
inline constexpr uint32_t QuarterTurnsOnly = 0x08;
inline constexpr uint32_t SnapToGroundCell = 0x10;
/// The static footprint also sets CellFlag::NoShade.
inline constexpr uint32_t StampExtra1000 = 0x20;
/// The static footprint also sets CellFlag::FrontStop.
inline constexpr uint32_t StampExtra10 = 0x40;

}  // namespace LibraryObjectFlags

/// Masks of CLibraryObject::options.
namespace LibraryObjectOptions {

/// Figures of guards stand on the model's dock bones.
inline constexpr uint32_t DressGuardDocks = 1u << 24;

}  // namespace LibraryObjectOptions

/// Values that are not named here have no behaviour.
enum class LibraryObjectType : uint32_t {
  None = 0,
  FirstPropCategory = 1,  ///< The editor's views filter the five categories separately.
  LastPropCategory = 5,
  ChasmLine = 8,  ///< Neighbours in a line are shown by one longer model.
  ChasmVoid = 9,  ///< Has no model.
};

/// Indices of CLibraryObject::footprints. The diagonal ones serve the odd steps of eight.
enum FootprintSlot {
  kStaticFootprint,
  kStaticDiagonalFootprint,
  kDynamicFootprint,
  kDynamicDiagonalFootprint
};

/// Something that levels can place: its models, how it turns and the cells that it covers.
struct CLibraryObject {
  /// False when the record is damaged, or names an asset that does not exist.
  bool Read(CTaggedStream& stream, Tresk::ContainerAllocator& pool);

  bool HasFlag(uint32_t flag) const { return (flags & flag) != 0; }
  /// The asset by which game code recognises a particular object; -1 when it has none.
  int GetFirstResourceId() const { return resources.Empty() ? -1 : resources.Front(); }
  /// The asset that shows a variant: the placeholder box when it has none, or its package is not loaded.
  /// `chasmLevel` is 1, 2 or 3 for a run of 2, 4 or 8 chasm pieces.
  int ModelOf(uint32_t variant, int chasmLevel = 0) const;
  /// Spawns that model in the level's scene. Null when the asset is no model.
  CCommonGameObject* CreateInstance(uint32_t variant, int chasmLevel = 0) const;

  uint32_t index = 0;
  /// How many of `resources` are variants to choose from.
  uint32_t resourceCount = 0;
  uint32_t flags = 0;
  uint32_t options = 0;
  std::string name;
  LibraryObjectType type = LibraryObjectType::None;
  /// Asset indices.
  Tresk::Array<int> resources;
  std::array<FootprintGrid, 4> footprints;
};

/// The model of a run of 2, 4 or 8 (levels 1 to 3) of a chasm line piece; any other asset is its own.
int GetChasmVariantId(int resourceId, int chasmLevel);
