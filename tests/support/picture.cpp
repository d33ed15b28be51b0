/*
 * Reads a frame back from the GPU, compares its pixels with expected colours, hashes it and writes
 * it as a PNG. The helpers pass raw bytes along in strings, which may hold zeros. Hash and SavePng
 * take their pixels from the same rows, so alpha reaches neither.
 */
#include "tests/support/picture.h"

#include <filesystem>
#include <fstream>

#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "tests/support/paths.h"

namespace Testing {
namespace {

using namespace std::string_literals;
using Tresk::Color;

std::string BigEndian(uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// Works bit by bit with the reflected polynomial; an empty string gives 0.
uint32_t Crc32(const std::string& bytes) {
  constexpr uint32_t kPolynomial = 0xEDB88320;
  uint32_t crc = ~0u;
  for (const uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? kPolynomial : 0);
  }
  return ~crc;
}

uint32_t Adler32(const std::string& bytes) {
  constexpr uint32_t kModulus = 65521;
  uint32_t low = 1;
  uint32_t high = 0;
  for (const uint8_t byte : bytes) {
    // Reducing at each byte keeps both sums below 65521, so each fits its 16-bit half. The single
    // byte 97 makes both 98, giving 0x00620062.
    low = (low + byte) % kModulus;
    high = (high + low) % kModulus;
  }
  return high << 16 | low;
}

/// A zlib stream whose blocks are all stored uncompressed.
std::string ZlibStored(const std::string& bytes) {
  // The length field has 16 bits: 70000 bytes become blocks of 65535 and 4465.
  constexpr size_t kMaxBlock = 0xFFFF;
  std::string stream = "\x78\x01";
  for (size_t start = 0; start < bytes.size(); start += kMaxBlock) {
    const size_t size = std::min(kMaxBlock, bytes.size() - start);
    const bool last = start + size == bytes.size();
    // The last-block flag, then the length and its complement, both low byte first.
    stream += {char(last), char(size), char(size >> 8), char(~size), char(~size >> 8)};
    stream.append(bytes, start, size);
  }
  return stream + BigEndian(Adler32(bytes));
}

std::string Chunk(const char* type, const std::string& data) {
  // The checksum covers the type and the data but not the length.
  return BigEndian(data.size()) + type + data + BigEndian(Crc32(type + data));
}

std::string UnfilteredRgbRows(const Host::Image& image) {
  std::string rows;
  for (size_t pixel = 0; pixel < image.rgba.size() / 4; ++pixel) {
    // A PNG row starts with its filter type, 0 for none, so a 2x2 picture takes 2 * (1 + 6) = 14
    // bytes.
    if (pixel % image.width == 0) rows += '\0';
    rows.append(reinterpret_cast<const char*>(&image.rgba[pixel * 4]), 3);
  }
  return rows;
}

}  // namespace

Picture Picture::Capture() { return Picture(Tresk::GraphicGlobals::device->gpu->ReadBackBuffer()); }

Color Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
    ADD_FAILURE() << "(" << x << ", " << y << ") lies outside a picture of " << Width() << "x" << Height();
    return {};
  }
  const uint8_t* pixel = &image_.rgba[(size_t(y) * Width() + x) * 4];
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
}

// The channel that is furthest off decides. The default tolerance of 0.012 allows three steps of
// 255 (0.0118) but not four.
testing::AssertionResult Picture::Shows(int x, int y, const Color& color, float tolerance) const {
  const Color actual = At(x, y);
  if (MaxComponent(Abs(ToVector4(actual - color).Xyz())) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << actual.r << ", "
                                     << actual.g << ", " << actual.b << "), not (" << color.r << ", "
                                     << color.g << ", " << color.b << ")";
}

uint64_t Picture::Hash(uint64_t start) const {
  constexpr uint64_t kFnvPrime = 0x100000001B3;
  uint64_t hash = start;
  const std::string bytes = BigEndian(Width()) + BigEndian(Height()) + UnfilteredRgbRows(image_);
  for (const uint8_t byte : bytes) hash = (hash ^ byte) * kFnvPrime;
  return hash;
}

bool Picture::SavePng(const std::string& path) const {
  // The suffix `s` keeps the zero bytes, at which a plain literal would end.
  const std::string eightBitRgb = "\x08\x02\0\0\0"s;
  std::ofstream file(path, std::ios::binary);
  file << "\x89PNG\r\n\x1A\n"
       << Chunk("IHDR", BigEndian(Width()) + BigEndian(Height()) + eightBitRgb)
       << Chunk("IDAT", ZlibStored(UnfilteredRgbRows(image_))) << Chunk("IEND", "");
  // Flushing first lets a late write error show in the result.
  return file.flush().good();
}

void Picture::Keep(const std::string& name) const {
  // An error here needs no report of its own: without the folder SavePng fails, and that is
  // reported.
  std::error_code ignored;
  std::filesystem::create_directories(BuildPath("pictures"), ignored);
  EXPECT_TRUE(SavePng(BuildPath("pictures/" + name + ".png")));
}

}  // namespace Testing
