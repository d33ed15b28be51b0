#pragma once

#include <cstddef>
#include <cstdint>

/// The constants of the archive format, which the engine mounts and the authoring tools write: see
/// docs/formats/archives.md.
namespace Tresk::ArchiveFormat {

/// The number of entries and the size of the directory, 4 bytes each.
inline constexpr size_t kHeadSize = 8;
/// The size of each entry's place within the directory, which follows the head.
inline constexpr size_t kEntryOffsetSize = 4;
/// An entry's data offset (8 bytes), stored size (4) and unpacked size (4), before its name.
inline constexpr size_t kEntryFieldsSize = 16;

}  // namespace Tresk::ArchiveFormat
