/*
 * Turns a texture entry into a device texture. The record gives the shape; the data area starts
 * with one 32-bit size for each level of each face, and the pixels follow. Failed checks are noted
 * on the record, and Register tests them once before it touches the device. The record, the
 * descriptor and the texture object all go to the package's ledger.
 */
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/device/device_lost_manager.h"
#include "engine/graphics/device/texture.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/resource/decoding/record_reader.h"
#include "engine/resource/decoding/resource_handlers.h"

namespace Tresk {

namespace {

using namespace PackageFormat;

constexpr uint32_t kCubeFaceCount = 6;

/// Far above what any device takes; it keeps sizes and counts within an int.
constexpr uint32_t kMaxExtent = 1 << 20;

TextureResource DecodeHeader(RecordReader& record) {
  TextureResource texture;
  // Height is stored before width.
  texture.height = record.U32();
  texture.width = record.U32();
  texture.faceCount = record.U32();
  texture.lastMipLevel = record.U32();
  texture.entryName = record.EntryName();
  texture.kind = record.Bool() ? TextureKind::Cube : TextureKind::Flat;
  texture.format = record.U32();
  return texture;
}

// Caps the stored numbers before they become ints. A last level of 0xFFFFFFFF gives 1048577
// levels, which the validity check can judge, where adding 1 first would wrap to 0. A cube takes
// its width for both sides, and an unknown format is measured as Bgra8.
Host::TextureShape CheckedShape(const RecordReader& record, const TextureResource& texture) {
  const bool cube = texture.kind == TextureKind::Cube;
  const Host::TextureShape shape{
      .width = static_cast<int>(std::min(texture.width, kMaxExtent)),
      .height = static_cast<int>(std::min(cube ? texture.width : texture.height, kMaxExtent)),
      .levels = static_cast<int>(std::min(texture.lastMipLevel, kMaxExtent)) + 1,
      .cube = cube,
      .format = ToPixelFormat(TextureFormat{texture.format}).value_or(Host::PixelFormat::Bgra8)};
  record.Check(texture.faceCount == (cube ? kCubeFaceCount : 1), "a texture has the wrong number of faces");
  record.Check(shape.IsValid(), "a texture has an impossible size or too many levels");
  return shape;
}

Array<uint32_t> DecodeLevelSizes(const RecordReader& record, const TextureResource& texture) {
  Array<uint32_t> sizes;
  const Host::TextureShape shape = CheckedShape(record, texture);
  // Returns no sizes for a bad shape, so the count below comes from checked numbers only.
  if (!record.Ok()) return sizes;

  // An unknown format does no harm here: it is the device that refuses it.
  const bool knownFormat = ToPixelFormat(TextureFormat{texture.format}).has_value();
  const int count = shape.Faces() * shape.levels;
  ByteReader stored(record.Bytes(PackageArea::Data, 0, count * kWordSize));
  for (int i = 0; i < count; ++i) {
    sizes.PushBack(stored.ReadU32());
    // Sizes run through the levels of one face before the next. With 3 levels, index 7 is level 1
    // of face 2, counting from 0.
    record.Check(!knownFormat || sizes.Back() >= shape.LevelBytes(i % shape.levels),
                 "a texture level is too small for its pixels");
  }
  return sizes;
}

}  // namespace

ResourceSlot TextureHandler::Register(EntryDecoder& entry) {
  RecordReader record = RecordReader::Root(entry, kTextureSize);
  TextureResource& texture = entry.Ledger().Keep(DecodeHeader(record));
  const Array<uint32_t> levelSizes = DecodeLevelSizes(record, texture);
  // 64 bits wide, since the sum of several 32-bit sizes may not fit in 32.
  uint64_t pixelBytes = 0;
  for (const uint32_t size : levelSizes) pixelBytes += size;

  const TextureContents contents{
      .width = texture.width,
      .height = texture.height,
      .levels = texture.lastMipLevel + 1,
      .format = TextureFormat{texture.format},
      .levelSizes = levelSizes,
      .data = record.Bytes(PackageArea::Data, levelSizes.Size() * kWordSize, pixelBytes)};
  // Also covers the pixel range just requested, so nothing is created on the device from a damaged
  // entry.
  if (!record.Ok()) return {};

  DeviceLostManager& device = *GraphicGlobals::device->lostManager;
  texture.descriptor =
      entry.Ledger().Adopt(texture.kind == TextureKind::Cube ? device.NewCubeTextureDesc(contents)
                                                             : device.NewTextureDesc(contents));
  // Adopted last and therefore destroyed first, before the descriptor and the record it was built
  // from.
  return TextureHandle::MakeSlot(*entry.Ledger().Adopt(MakePooled<TStaticTexture>(Pools::graphic, texture)));
}

}  // namespace Tresk
