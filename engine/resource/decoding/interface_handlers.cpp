/*
 * Builds the records of fonts and sprite sets, hands them to the package's ledger and makes a slot
 * from the kept record. One reader walks an entry's fields in stored order, and small functions
 * decode the elements of its lists. In a font the index table has to be decoded before the glyphs,
 * since its largest value decides how many glyphs are read.
 */
#include <algorithm>

#include "engine/resource/decoding/record_reader.h"
#include "engine/resource/decoding/resource_handlers.h"
#include "engine/resource/records/font_resource.h"
#include "engine/resource/records/sprite_set_resource.h"

namespace Tresk {

namespace {

using namespace PackageFormat;

template <class Picture>
Picture WithRectangle(RecordReader& record, Picture picture) {
  picture.ua = record.F32();
  picture.va = record.F32();
  picture.ub = record.F32();
  picture.vb = record.F32();
  return picture;
}

FontGlyph DecodeGlyph(RecordReader& record) {
  const FontGlyph metrics{.leftSpace = record.I16(), .width = record.U16(), .rightSpace = record.I16()};
  record.U16();
  return WithRectangle(record, metrics);
}

SpriteFrame DecodeFrame(RecordReader& record) { return WithRectangle(record, SpriteFrame{record.Name()}); }

/// No count of glyphs is stored: there are as many as the indices need.
uint32_t CountGlyphs(std::span<const uint16_t> indices) {
  // The largest index decides, not the number of indices: {0, 3, 1} needs 4 glyphs. The sum is an
  // int, so an index of 65535 gives 65536 instead of wrapping to 0. After damage the indices are
  // empty, and max_element would have no element to return.
  return indices.empty() ? 0 : *std::ranges::max_element(indices) + 1;
}

}  // namespace

ResourceSlot FontHandler::Register(EntryDecoder& entry) {
  RecordReader record = RecordReader::Root(entry, kFontSize);
  FontResource font{.entryName = record.EntryName(), .texture = record.Reference<TextureHandle>()};
  record.U16();
  font.lineHeight = record.U16();
  record.U16();
  font.highestCode = record.U16();
  record.Check(font.highestCode >= u' ', "a font has no space");
  // One index for each code from 0 up to and including the highest, so a highest code of 126 takes
  // 127 indices.
  font.glyphIndices = record.Elements(font.highestCode + 1, sizeof(uint16_t),
                                      [](RecordReader& index) { return index.U16(); });
  record.SkipTo(kFontGlyphsOffset);
  font.glyphs = record.Elements(CountGlyphs(font.glyphIndices), kGlyphSize, DecodeGlyph);
  return FontHandle::MakeSlot(entry.Ledger().Keep(font));
}

ResourceSlot SpriteSetHandler::Register(EntryDecoder& entry) {
  RecordReader record = RecordReader::Root(entry, kSpriteSetSize);
  const SpriteSetResource set{.entryName = record.EntryName(),
                              .texture = record.Reference<TextureHandle>(),
                              .frames = record.List(kSpriteFrameSize, DecodeFrame)};
  return SpriteSetHandle::MakeSlot(entry.Ledger().Keep(set));
}

}  // namespace Tresk
