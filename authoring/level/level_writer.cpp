/*
 * Writes a whole level as nested tagged blocks and builds the elements that go into it. The
 * element functions run first and return a type, an id and a callable that owns its data.
 * `WriteLevel` later walks the elements in their given order and calls each one to write its body
 * into the stream. The cell, prop and polygon writers at the end are shared by several elements.
 */
#include "authoring/level/level_writer.h"

#include <algorithm>

#include "engine/core/text_format.h"
#include "game/world/ground/ground_format.h"
#include "game/world/zones/zone_format.h"

namespace Authoring {
namespace {

// A count is a block of its own holding 32 bits, and it is written before the list it describes.
void WriteCount(TaggedStreamWriter& out, std::uint8_t tag, std::size_t count) {
  out.Block(tag, [&] { out.WriteU32(static_cast<std::uint32_t>(count)); });
}

// Alpha is left out.
void WriteRgb(TaggedStreamWriter& out, const Tresk::Color& colour) {
  for (const float component : {colour.r, colour.g, colour.b}) out.WriteF32(component);
}

void WriteElement(TaggedStreamWriter& out, const LevelElement& element) {
  using namespace LevelFormat;
  out.Block(kTypeTag, [&] {
    out.WriteU8(static_cast<std::uint8_t>(element.type));
    // Only mechanisms have this second byte, so the type block is one or two bytes long.
    if (element.type == SectionElementType::Mechanism) out.WriteU8(element.mechanismKind);
  });
  out.Block(kIdTag, [&] { out.WriteI32(element.id); });
  // The body is produced here, by the callable that the element was made with.
  out.Block(kBodyTag, [&] { element.writeBody(out); });
}

void WritePresets(TaggedStreamWriter& out, std::span<const LightPresetSource> presets) {
  using namespace LevelFormat::Presets;
  const auto writePreset = [&](const LightPresetSource& preset) {
    out.Block(kAmbientTag, [&] { WriteRgb(out, preset.ambient); });
    out.Block(kColoursTag, [&] {
      for (const Tresk::Color& light : preset.lights) out.Block(kColourTag, [&] { WriteRgb(out, light); });
    });
  };
  out.Block(kBlockTag, [&] {
    WriteCount(out, kCountTag, presets.size());
    // One number stands for all presets and is taken from the first, so every preset must have
    // equally many lights. The test for an empty list keeps `presets[0]` from being read when
    // there is none.
    WriteCount(out, kColourCountTag, presets.empty() ? 0 : presets[0].lights.size());
    out.Block(kListTag, [&] {
      for (const LightPresetSource& preset : presets) out.Block(kPresetTag, [&] { writePreset(preset); });
    });
  });
}

void WriteGround(TaggedStreamWriter& out, const GroundSource& ground) {
  using namespace GroundFormat;
  out.Block(kSizeTag, [&] { WriteCell(out, {ground.width, ground.height}); });
  out.Block(kSeedTag, [&] { out.WriteI32(ground.seed); });
  out.Block(kLayersTag, [&] { out.WriteBytes(ground.layers); });
  // One byte for each byte of `layers`, whatever the length of `holes`. Cells beyond its end count
  // as solid: four layers with holes {false, true} give 0, 1, 0, 0.
  out.Block(kHolesTag, [&] {
    for (std::size_t i = 0; i < ground.layers.size(); ++i)
      out.WriteU8(i < ground.holes.size() && ground.holes[i]);
  });
}

// Collects the distinct ends in the order they first appear: links A-B and B-C give A, B, C. Each
// end is searched for in the whole list, so the time grows with links times points.
std::vector<GridCell> EndsOf(std::span<const WallLinkSource> links) {
  std::vector<GridCell> points;
  for (const WallLinkSource& link : links) {
    for (const GridCell end : {link.from, link.to}) {
      if (std::ranges::find(points, end) == points.end()) points.push_back(end);
    }
  }
  return points;
}

void WriteWall(TaggedStreamWriter& out, std::span<const WallLinkSource> links) {
  using namespace WallFormat;
  const std::vector<GridCell> points = EndsOf(links);
  const auto writePoint = [&](GridCell point) {
    // Points of a wall have 16 bits per coordinate, unlike the 32 bits of `WriteCell`.
    out.WriteI16(static_cast<std::int16_t>(point.x));
    out.WriteI16(static_cast<std::int16_t>(point.z));
  };
  const auto writeLink = [&](const WallLinkSource& link) {
    for (const GridCell end : {link.from, link.to}) {
      // An end is stored as its index in the point list, so A-B and B-C become 0, 1 and 1, 2. The
      // search finds each end because `EndsOf` went through the same links. The index has 16 bits,
      // which limits a wall to 65536 points.
      out.WriteU16(static_cast<std::uint16_t>(std::ranges::find(points, end) - points.begin()));
    }
    out.WriteU8(static_cast<std::uint8_t>(link.type));
    out.WriteU8(static_cast<std::uint8_t>(link.style));
    out.WriteU32(link.seed);
  };
  WriteCount(out, kPointCountTag, points.size());
  WriteCount(out, kLinkCountTag, links.size());
  out.Block(kPointsTag, [&] {
    for (const GridCell point : points) out.Block(kPointTag, [&] { writePoint(point); });
  });
  out.Block(kLinksTag, [&] {
    for (const WallLinkSource& link : links) out.Block(kLinkTag, [&] { writeLink(link); });
  });
}

/// An element whose body is one block.
template <class WriteContents>
LevelElement BlockElement(SectionElementType type, int id, std::uint8_t tag, WriteContents writeContents) {
  // Captures by value, because the element outlives this call. The inner lambda may use
  // references, as it is needed only while the outer one runs.
  return {type, id,
          [tag, writeContents](TaggedStreamWriter& out) { out.Block(tag, [&] { writeContents(out); }); }};
}

}  // namespace

// `version` sets the stream's version and decides whether lighting is written. Elements have
// settled their own layout by then, so those that depend on a version must have been made with the
// same one.
Bytes WriteLevel(const LevelSource& level, int version) {
  using namespace LevelFormat;
  TaggedStreamWriter out(version);
  out.Block(kSectionTag, [&] {
    out.Block(kSizeTag, [&] { WriteCell(out, {level.width, level.height}); });
    WriteCount(out, kElementCountTag, level.elements.size());
    out.Block(kElementsTag, [&] {
      for (const LevelElement& element : level.elements)
        out.Block(kElementTag, [&] { WriteElement(out, element); });
    });
    // For older versions the level's presets are left out.
    if (version >= kFirstVersionWithPresets)
      out.Block(kLightingTag, [&] { WritePresets(out, level.lightPresets); });
  });
  return out.Finish();
}

std::string LevelPath(int world, int level) {
  char path[64];
  // Both numbers count from 0 in the code and from 1 in the path: world 0, level 2 is formatted
  // with 1 and 3.
  Tresk::FormatString(path, LevelFormat::kPathFormat, world + 1, level + 1);
  return path;
}

LevelElement PropElement(int id, const PropSource& prop, SectionElementType type) {
  // The prop body brings its own blocks and is not wrapped in another one. The type is a parameter
  // so that other kinds of element can use the same body.
  return {type, id, [prop](TaggedStreamWriter& out) { WritePropBody(out, prop); }};
}

LevelElement PlayerPositionElement(int id, const PlayerPositionSource& start) {
  using namespace LevelFormat::PlayerPosition;
  return BlockElement(SectionElementType::PlayerPosition, id, kBlockTag, [start](TaggedStreamWriter& out) {
    // Who starts and where are two separate blocks inside the element's own.
    out.Block(kHeroTag, [&] {
      out.WriteU8(static_cast<std::uint8_t>(start.hero));
      out.WriteU8(static_cast<std::uint8_t>(start.group));
    });
    out.Block(kPlacementTag, [&] {
      WriteCell(out, start.cell);
      out.WriteI32(start.yawSteps);
    });
  });
}

LevelElement LightElement(int id, const LightSourceSource& light) {
  using LevelFormat::LightSource::kBlockTag;
  return BlockElement(SectionElementType::LightSource, id, kBlockTag, [light](TaggedStreamWriter& out) {
    WriteCell(out, light.cell);
    WriteRgb(out, light.colour);
    out.WriteF32(light.height);
    out.WriteF32(light.radius);
  });
}

LevelElement GroundElement(int id, GroundSource ground) {
  return BlockElement(SectionElementType::Ground, id, GroundFormat::kBlockTag,
                      [ground = std::move(ground)](TaggedStreamWriter& out) { WriteGround(out, ground); });
}

LevelElement WallElement(int id, std::vector<WallLinkSource> links) {
  return BlockElement(SectionElementType::Wall, id, WallFormat::kBlockTag,
                      [links = std::move(links)](TaggedStreamWriter& out) { WriteWall(out, links); });
}

LevelElement ZoneElement(int id, SectionElementType type, std::vector<GridCell> corners) {
  return BlockElement(
      type, id, ZoneFormat::kBlockTag, [corners = std::move(corners)](TaggedStreamWriter& out) {
        // The anchor is the first corner, which appears again in the polygon. A zone without
        // corners gets a default cell and a polygon of zero points.
        out.Block(ZoneFormat::kAnchorTag, [&] { WriteCell(out, corners.empty() ? GridCell{} : corners[0]); });
        WritePolygon(out, corners);
      });
}

void WriteCell(TaggedStreamWriter& out, GridCell cell) {
  out.WriteI32(cell.x);
  out.WriteI32(cell.z);
}

void WritePropBody(TaggedStreamWriter& out, const PropSource& prop) {
  using namespace LevelFormat::Prop;
  // Announces the placement block below. Both are written for every prop, so the flag must stay in
  // step with it.
  out.Block(kOptionsTag, [&] { out.WriteU32(kHasPlacement); });
  out.Block(kDataTag, [&] {
    out.Block(kPlacementTag, [&] {
      out.WriteI32(prop.libraryIndex);
      WriteCell(out, prop.cell);
      out.WriteU16(static_cast<std::uint16_t>(prop.rotationStep));
      out.WriteU16(static_cast<std::uint16_t>(prop.variant));
      out.WriteU32(0);
    });
  });
}

// The count and the points are siblings inside the polygon block, and the corners keep the order
// they were given in.
void WritePolygon(TaggedStreamWriter& out, std::span<const GridCell> corners) {
  using namespace ZoneFormat;
  out.Block(kPolygonTag, [&] {
    WriteCount(out, kPointCountTag, corners.size());
    out.Block(kPointsTag, [&] {
      for (const GridCell corner : corners) out.Block(kPointTag, [&] { WriteCell(out, corner); });
    });
  });
}

}  // namespace Authoring
