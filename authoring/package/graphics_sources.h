#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "authoring/package/property_source.h"
#include "engine/core/math/color.h"
#include "engine/graphics/device/device_formats.h"

namespace Authoring {

struct TextureSource {
  /// An A8R8G8B8 texture from the bytes R, G, B, A of each pixel, top row first; `mips` adds every smaller
  /// level.
  static TextureSource FromRgba(uint32_t width, uint32_t height, std::span<const uint8_t> rgba,
                                bool mips = false);
  static TextureSource Solid(uint32_t width, uint32_t height, const Tresk::Color& color);
  /// Joins six square textures of one size and format: +x, -x, +y, -y, +z, -z.
  static TextureSource Cube(std::span<const TextureSource, 6> faces);

  uint32_t width = 0;
  uint32_t height = 0;
  Tresk::TextureFormat format = Tresk::TextureFormat::A8R8G8B8;
  bool cube = false;
  /// The stored bytes of each level, largest first; for a cube, face after face.
  std::vector<std::vector<uint8_t>> levels{};
};

struct ShaderSource {
  std::vector<uint8_t> effect{};  ///< A compiled effect container.
  std::vector<uint32_t> engineParameterIds{};
  std::vector<std::string> names{};
};

struct MaterialSource {
  std::string shader{};
  std::vector<std::string> techniques = {"OPAQUE"};
  uint32_t defaultIndex = 0;
  Properties properties{};
  bool cullingEnabled = true;
  uint32_t layer = 0;
  std::array<uint32_t, 2> userWords{};
};

}  // namespace Authoring
