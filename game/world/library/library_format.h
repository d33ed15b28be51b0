/*
 * Gives the numbers that mark the nested blocks of the library's file, and the limits on what is
 * read from it. Numbering starts again at 4 in each group, so a tag has meaning only within its
 * enclosing block.
 */
#pragma once

#include <cstddef>
#include <cstdint>

/// The tags of the library's file: see docs/formats/library.md.
namespace LibraryFormat {

inline constexpr uint8_t kBodyTag = 4;
inline constexpr uint8_t kNameCountTag = 5;
inline constexpr uint8_t kNamesTag = 6;
inline constexpr uint8_t kObjectCountTag = 7;
inline constexpr uint8_t kObjectsTag = 8;

inline constexpr uint8_t kObjectTag = 4;
inline constexpr uint8_t kFieldsTag = 5;
inline constexpr uint8_t kResourceCountTag = 6;
inline constexpr uint8_t kResourcesTag = 7;
inline constexpr uint8_t kResourceTag = 8;
inline constexpr uint8_t kFootprintsTag = 9;

inline constexpr uint8_t kFootprintTag = 4;
inline constexpr uint8_t kFootprintSizeTag = 5;
inline constexpr uint8_t kFootprintCellsTag = 6;

/// As wide as the largest level.
inline constexpr uint32_t kMaxFootprintSide = 600;
// Checked against a count from the file before any entry is read.
inline constexpr uint32_t kMaxTableSize = 4096;

}  // namespace LibraryFormat
