#pragma once

#include <cstdint>
#include <string_view>

namespace Tresk {

struct TextureDesc;

enum class TextureKind : uint32_t { Flat, Cube };

/// A texture entry. Its slot holds the TStaticTexture made over this record.
struct TextureResource {
  std::string_view entryName{};
  uint32_t width = 0;  ///< The edge length of a cube.
  uint32_t height = 0;
  uint32_t faceCount = 1;
  uint32_t lastMipLevel = 0;
  TextureKind kind = TextureKind::Flat;
  uint32_t format = 0;  ///< The stored pixel format code.
  TextureDesc* descriptor = nullptr;
};

}  // namespace Tresk
