/*
 * Loads a level from nested tagged blocks: the size, the element count, the elements and, in files
 * new enough, the light presets. The small readers return false on failure, and the && chains stop
 * at the first one, so a failure travels up to CSection::Read. That method then puts the default
 * level in place of whatever was read so far. Counts are captured by reference, so a count has to
 * be read before the list that it governs.
 */
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/data/tagged_stream.h"
#include "game/world/level/section.h"
#include "host/system/log.h"

using namespace LevelFormat;

namespace {

/// Stops at the first entry that fails, so a count from a damaged file costs nothing.
template <class ReadEntry>
bool ReadEach(uint32_t count, ReadEntry readEntry) {
  for (uint32_t index = 0; index < count; ++index) {
    if (!readEntry(index)) return false;
  }
  return true;
}

bool ReadCount(CTaggedStream& stream, uint8_t tag, uint32_t& count) {
  return stream.ReadBlock(tag, [&] { count = stream.ReadU32(); });
}

/// `colour` may be null, for one that is not kept.
bool ReadColour(CTaggedStream& stream, uint8_t tag, Tresk::Color* colour) {
  return stream.ReadBlock(tag, [&] {
    // Braces fix the order of the three reads from left to right, which parentheses would not. The
    // fourth component is set to 0, not read.
    const Tresk::Color read{stream.ReadF32(), stream.ReadF32(), stream.ReadF32(), 0};
    if (colour) *colour = read;
  });
}

// Presets past kLightPresetCount, and colours after the first of a preset, are still read so that
// the stream moves past them. With a colourCount of 3, light 0 goes to presets.light[index], while
// 1 and 2 are dropped through a null pointer.
bool ReadPreset(CTaggedStream& stream, uint32_t index, uint32_t colourCount, CLightPresets& presets) {
  using namespace Presets;
  const bool kept = index < kLightPresetCount;
  const auto readLight = [&](uint32_t light) {
    return ReadColour(stream, kColourTag, kept && light == 0 ? &presets.light[index] : nullptr);
  };
  return stream.ReadBlock(kPresetTag, [&] {
    return ReadColour(stream, kAmbientTag, kept ? &presets.ambient[index] : nullptr) &&
           stream.ReadBlock(kColoursTag, [&] { return ReadEach(colourCount, readLight); });
  });
}

bool ReadLightPresets(CTaggedStream& stream, CLightPresets& presets) {
  using namespace Presets;
  uint32_t count = 0, colourCount = 0;
  const auto readPreset = [&](uint32_t index) { return ReadPreset(stream, index, colourCount, presets); };
  return stream.ReadBlock(kBlockTag, [&] {
    return ReadCount(stream, kCountTag, count) && ReadCount(stream, kColourCountTag, colourCount) &&
           stream.ReadBlock(kListTag, [&] { return ReadEach(count, readPreset); });
  });
}

}  // namespace

bool CSection::Read(CTaggedStream& stream) {
  Clear();
  lightPresets.SetDefaults();
  uint32_t count = 0;
  const auto readSize = [&] {
    const int width = stream.ReadI32();
    // The width has its own statement because C++ does not fix the order in which arguments are
    // evaluated.
    SetGridSize(width, stream.ReadI32());
  };
  const auto readElement = [&](uint32_t index) {
    if (stream.ReadBlock(kElementTag, [&] { return ReadElement(stream); })) return true;
    Host::Log("Element %u of %u of the level cannot be read", index + 1, count);
    return false;
  };
  const auto readLighting = [&] {
    // An older file has no such block, so this succeeds without touching the stream and the
    // defaults set above stay.
    return stream.Version() < kFirstVersionWithPresets ||
           stream.ReadBlock(kLightingTag, [&] { return ReadLightPresets(stream, lightPresets); });
  };
  const bool ok = stream.ReadBlock(kSectionTag, [&] {
    return stream.ReadBlock(kSizeTag, readSize) && ReadCount(stream, kElementCountTag, count) &&
           stream.ReadBlock(kElementsTag, [&] { return ReadEach(count, readElement); }) && readLighting();
  });
  // The lists are built once everything has been read. After a failure the caller gets a usable
  // level and still learns of the failure from the result.
  if (ok) {
    FinishLoad();
  } else {
    BuildDefaultLevel();
  }
  return ok;
}

bool CSection::ReadElement(CTaggedStream& stream) {
  SectionElementType type{};
  MechanismKind kind{};
  uint32_t storedId = 0;
  // The byte for the kind is present only for a mechanism. Reading it for another type would take
  // a byte that belongs to what follows.
  const auto readType = [&] {
    type = static_cast<SectionElementType>(stream.ReadU8());
    if (type == SectionElementType::Mechanism) kind = static_cast<MechanismKind>(stream.ReadU8());
  };
  if (!stream.ReadBlock(kTypeTag, readType) || !ReadCount(stream, kIdTag, storedId)) return false;
  // Tested while still unsigned: 0xFFFFFFFF is refused here, where a cast to int would have made
  // it -1.
  if (storedId > kMaxElementId) return false;
  const auto id = static_cast<int>(storedId);
  // The section owns the element before its body is loaded, so one that fails halfway is cleaned
  // up with the rest of the contents.
  CSectionElement* element =
      type == SectionElementType::Mechanism ? Add(CMechanism::Create(kind, id)) : CreateElement(type, id);
  return element && stream.ReadBlock(kBodyTag, [&] { return element->Load(stream); });
}
