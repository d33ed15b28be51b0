#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"

// What a layout file holds: see docs/formats/layouts.md. Lengths are in pixels of the page's design screen.

enum class LayoutRecordType : uint16_t {
  SpriteSet = 1,
  FontName,
  SpriteName,
  ItemName,
  Page,
  DesignSize,
  BeginItem,
  Sprite,
  TextStyle,
  TextId,
  EndItem,
  Scale,
  Pivot,
  Rotation,
  Color,
  Anchors,
  EndOfFile,
};

enum class ItemKind : uint16_t { NineGrid, Text, Button, Tab, Group };

/// What an item keeps its distance to when the screen has another shape than the design's.
namespace AnchorFlags {
inline constexpr uint32_t kLeft = 0x1;
inline constexpr uint32_t kTop = 0x2;
inline constexpr uint32_t kRight = 0x4;
inline constexpr uint32_t kBottom = 0x8;
inline constexpr uint32_t kCentreX = 0x10;
inline constexpr uint32_t kCentreY = 0x20;
}  // namespace AnchorFlags

struct LayoutTextStyle {
  uint32_t color = 0xFFFFFFFF;  ///< Red in the lowest byte, then green, blue and alpha.
  float size = 0;
  std::string font;   ///< Empty for the default font.
  int8_t alignH = 0;  ///< Negative left, 0 centre, positive right.
  int8_t alignV = 0;  ///< Negative top, else centre.

  bool operator==(const LayoutTextStyle&) const = default;
};

struct LayoutLook {
  Tresk::Vector2 scale{1, 1};
  Tresk::Vector2 pivot;
  float rotation = 0;  ///< Radians.
  /// Without one an item is white, and a text has its style's colour.
  std::optional<Tresk::Color> color;

  bool operator==(const LayoutLook&) const = default;
};

struct LayoutItem {
  static constexpr int32_t kNoParent = -1;

  ItemKind kind = ItemKind::Group;
  std::string name;
  int32_t parent = kNoParent;  ///< The index of an earlier item of the page.
  Tresk::Vector2 position;     ///< Of its top left corner, from its parent's.
  Tresk::Vector2 size;
  LayoutLook look;
  /// As changed by records that follow the item's end: it is stored in the item, but not applied.
  std::optional<LayoutLook> lateLook;
  uint32_t anchors = 0;
  std::string sprite;  ///< Nine-grids only: a frame's name.
  std::optional<LayoutTextStyle> style;
  std::string textId;  ///< A key of the COMMON bank.

  bool operator==(const LayoutItem&) const = default;
};

struct LayoutSection {
  std::string name;
  uint16_t designWidth = 0;
  uint16_t designHeight = 0;
  std::vector<LayoutItem> items;  ///< The first is the root.

  bool operator==(const LayoutSection&) const = default;
};

struct LayoutDescription {
  std::vector<std::string> spriteSets;  ///< Resource names in the layout's package, each with a '#'.
  std::vector<LayoutSection> sections;

  bool operator==(const LayoutDescription&) const = default;
};

/// The package's path with the extension ".icd".
std::string LayoutPathOf(std::string_view packagePath);

/// Null for a damaged file, which is logged under `fileName` with the offset of the bad record.
std::optional<LayoutDescription> DecodeLayout(std::span<const uint8_t> bytes, std::string_view fileName);
