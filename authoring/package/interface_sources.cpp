/*
 * Turns font and sprite set sources into package records. Each WriteEntry reserves a fixed-size
 * record and fills its fields in storage order, so the sequence of calls is the layout. Glyphs and
 * sprite frames share one way of storing a texture rectangle.
 */
#include "authoring/package/interface_sources.h"

#include "authoring/package/entry_writers.h"

namespace Authoring {

namespace {

using namespace Tresk::PackageFormat;
using Tresk::FontGlyph;

template <class Picture>
void WriteRectangle(RecordWriter& record, const Picture& picture) {
  record.Floats4({picture.ua, picture.va, picture.ub, picture.vb});
}

void WriteGlyph(RecordWriter& record, const std::pair<const char16_t, FontGlyph>& codeAndGlyph) {
  const FontGlyph& glyph = codeAndGlyph.second;
  record.I16(glyph.leftSpace);
  record.U16(glyph.width);
  record.I16(glyph.rightSpace);
  record.U16(0);
  WriteRectangle(record, glyph);
}

// Maps each code up to the highest one to its glyph's position in map order; gaps get the space's
// position. With only a space and 'A' (65), the table has 66 entries: 65 holds 1, the rest 0. The
// map must contain a space.
std::vector<uint16_t> GlyphIndices(const std::map<char16_t, FontGlyph>& glyphs) {
  const auto space = static_cast<uint16_t>(std::distance(glyphs.begin(), glyphs.find(u' ')));
  std::vector<uint16_t> indices(glyphs.rbegin()->first + 1, space);
  uint16_t index = 0;
  for (const auto& [code, glyph] : glyphs) indices[code] = index++;
  return indices;
}

}  // namespace

void WriteEntry(EntryParts& entry, const FontSource& source) {
  std::map<char16_t, FontGlyph> glyphs = source.glyphs;
  // GlyphIndices needs a space to exist; a glyph given by the source is kept.
  glyphs.try_emplace(u' ');

  RecordWriter record(entry, kFontSize);
  record.SkipWords(1);
  record.Reference(source.texture, Tresk::ResourceType::Texture);
  record.U16(0);
  record.U16(source.lineHeight);
  record.U16(0);
  record.U16(glyphs.rbegin()->first);
  record.Elements(GlyphIndices(glyphs), sizeof(uint16_t),
                  [](RecordWriter& stored, uint16_t index) { stored.U16(index); });
  record.SkipWords(1);
  // The map iterates in code order, the same order in which GlyphIndices numbered the glyphs.
  record.Elements(glyphs, kGlyphSize, WriteGlyph);
}

void WriteEntry(EntryParts& entry, const SpriteSetSource& source) {
  RecordWriter record(entry, kSpriteSetSize);
  record.SkipWords(1);
  record.Reference(source.texture, Tresk::ResourceType::Texture);
  record.List(source.frames, kSpriteFrameSize, [](RecordWriter& stored, const SpriteFrameSource& frame) {
    stored.Name(frame.name);
    WriteRectangle(stored, frame);
  });
}

}  // namespace Authoring
