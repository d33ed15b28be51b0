/*
 * Builds textures from raw pixels and writes the records of textures, shaders and materials.
 * FromRgba does the work on pixels, reordering the channels and making the mip levels; Solid goes
 * through it, and Cube joins the levels of six finished textures. For a texture, WriteEntry then
 * puts the dimensions in the record and the pixels in the entry's data.
 */
#include "authoring/package/graphics_sources.h"

#include <algorithm>

#include "authoring/package/entry_writers.h"
#include "host/system/fatal_error.h"

namespace Authoring {

namespace {

using namespace Tresk::PackageFormat;

constexpr size_t kPixelSize = 4;

// Stops at 1, so a 4x1 texture shrinks to 2x1 and then to 1x1.
uint32_t Half(uint32_t extent) { return std::max(extent / 2, 1u); }

/// The next mip level: each pixel is the mean of four.
Bytes Shrink(const Bytes& pixels, uint32_t width, uint32_t height) {
  // Repeats the last row or column for coordinates past the edge. A level one pixel wide needs
  // this, because the loops below still read two columns.
  const auto channelAt = [&](uint32_t x, uint32_t y, size_t channel) {
    return pixels[(size_t{std::min(y, height - 1)} * width + std::min(x, width - 1)) * kPixelSize + channel];
  };
  Bytes smaller;
  for (uint32_t y = 0; y < 2 * Half(height); y += 2) {
    for (uint32_t x = 0; x < 2 * Half(width); x += 2) {
      for (size_t c = 0; c < kPixelSize; ++c) {
        const int sum =
            channelAt(x, y, c) + channelAt(x + 1, y, c) + channelAt(x, y + 1, c) + channelAt(x + 1, y + 1, c);
        // Adding 2 rounds to the nearest value: 10, 10, 11 and 11 sum to 42 and give 11, where
        // plain division would give 10.
        smaller.push_back(static_cast<uint8_t>((sum + 2) / 4));
      }
    }
  }
  return smaller;
}

void WriteName(RecordWriter& record, const std::string& name) { record.Name(name); }

}  // namespace

TextureSource TextureSource::FromRgba(uint32_t width, uint32_t height, std::span<const uint8_t> rgba,
                                      bool mips) {
  // The width is widened before multiplying, so the product is not cut to 32 bits.
  if (rgba.size() != size_t{width} * height * kPixelSize) {
    Host::FatalError("%zu bytes are not the pixels of a %ux%u texture", rgba.size(), width, height);
  }
  Bytes bgra(rgba.begin(), rgba.end());
  // Swaps red and blue, leaving green and alpha in place. Doing it before the mips are made gives
  // all levels the same order.
  for (size_t i = 0; i < bgra.size(); i += kPixelSize) std::swap(bgra[i], bgra[i + 2]);

  TextureSource texture{.width = width, .height = height};
  texture.levels.push_back(std::move(bgra));
  // At each step width and height are still those of the last level stored, which is what Shrink
  // expects; they are halved afterwards. An 8x2 texture gets 8x2, 4x1, 2x1 and 1x1. The texture's
  // own size was taken before this loop changes them.
  for (; mips && (width > 1 || height > 1); width = Half(width), height = Half(height)) {
    texture.levels.push_back(Shrink(texture.levels.back(), width, height));
  }
  return texture;
}

TextureSource TextureSource::Solid(uint32_t width, uint32_t height, const Tresk::Color& color) {
  ByteWriter pixels;
  for (size_t i = 0; i < size_t{width} * height; ++i) pixels.WriteU32(PackRgba(color));
  return FromRgba(width, height, pixels.Contents());
}

// Stores all the levels of one face before those of the next. Size and format come from the first
// face, so the others must match it, and must have as many levels, because WriteEntry divides the
// total by six.
TextureSource TextureSource::Cube(std::span<const TextureSource, 6> faces) {
  TextureSource cube{
      .width = faces[0].width, .height = faces[0].height, .format = faces[0].format, .cube = true};
  for (const TextureSource& face : faces)
    cube.levels.insert(cube.levels.end(), face.levels.begin(), face.levels.end());
  return cube;
}

void WriteEntry(EntryParts& entry, const TextureSource& source) {
  const size_t faceCount = source.cube ? 6 : 1;
  RecordWriter record(entry, kTextureSize);
  record.U32(source.height);
  record.U32(source.width);
  record.Count(faceCount);
  // Counts the levels after the first: a cube with 24 levels in all gives 24 / 6 - 1 = 3. There
  // must be at least one level per face, or the unsigned subtraction wraps.
  record.Count(source.levels.size() / faceCount - 1);
  record.SkipWords(1);
  record.Bool(source.cube);
  record.Enum(source.format);

  // All the sizes come first as a table, and the pixels follow in the same order.
  for (const Bytes& level : source.levels) entry.data.WriteU32(static_cast<uint32_t>(level.size()));
  for (const Bytes& level : source.levels) entry.data.WriteBytes(level);
}

void WriteEntry(EntryParts& entry, const ShaderSource& source) {
  RecordWriter record(entry, kShaderSize);
  record.SkipWords(1);
  record.Count(source.effect.size());
  record.Data(source.effect);
  record.List(source.names, kWordSize, WriteName);
  record.List(source.engineParameterIds, kWordSize,
              [](RecordWriter& stored, uint32_t id) { stored.U32(id); });
}

void WriteEntry(EntryParts& entry, const MaterialSource& source) {
  RecordWriter record(entry, kMaterialSize);
  record.SkipWords(1);
  WriteProperties(record, source.properties, Tresk::PropertyOwner::Material);
  record.Reference(source.shader, Tresk::ResourceType::Shader);
  record.Bool(source.cullingEnabled);
  // The default index lies between the count and the techniques, so they are written by separate
  // calls and not as one List.
  record.Count(source.techniques.size());
  record.U32(source.defaultIndex);
  record.Elements(source.techniques, kTechniqueSize, WriteName);
  record.U32(source.layer);
  for (const uint32_t word : source.userWords) record.U32(word);
}

}  // namespace Authoring
