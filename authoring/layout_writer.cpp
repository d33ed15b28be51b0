/*
 * Serialises a layout as a flat run of records, each with a 16-bit type, a 16-bit length and its
 * payload. Sprite sets come first, then each section's page, design size and items, then an end
 * mark. Item, sprite and font names are written once, as records of their own, and later records
 * refer to them by index.
 */
#include "authoring/layout_writer.h"

#include <map>

#include "host/system/fatal_error.h"

namespace Authoring {
namespace {

using Type = LayoutRecordType;

class LayoutWriter {
 public:
  Bytes Write(const LayoutDescription& layout) {
    for (const std::string& name : layout.spriteSets) TextRecord(Type::SpriteSet, name);
    for (const LayoutSection& section : layout.sections) {
      TextRecord(Type::Page, section.name);
      Record(Type::DesignSize, section.designWidth, section.designHeight);
      for (const LayoutItem& item : section.items) WriteItem(item);
    }
    Record(Type::EndOfFile);
    return file_.Take();
  }

 private:
  void WriteItem(const LayoutItem& item) {
    // `NameIndex` may write a record itself. As an argument it runs before `Record` starts, so the
    // name's record lands ahead of this one and not inside it.
    Record(Type::BeginItem, static_cast<uint16_t>(item.kind), NameIndex(Type::ItemName, item.name));
    // Widened on purpose: the index takes four bytes here but two in the other records.
    if (!item.sprite.empty()) Record(Type::Sprite, int32_t{NameIndex(Type::SpriteName, item.sprite)});
    if (const auto& style = item.style) {
      Record(Type::TextStyle, style->color, style->size, NameIndex(Type::FontName, style->font),
             style->alignH, style->alignV);
    }
    if (!item.textId.empty()) TextRecord(Type::TextId, item.textId);
    if (item.anchors != 0) Record(Type::Anchors, item.anchors);
    // Compared with a default look, so only what differs from the defaults is written.
    WriteChanges({}, item.look);
    Record(Type::EndItem, item.parent, item.size.x, item.size.y, item.position.x, item.position.y);
    // The late look follows the end of the item and holds only its differences from the first
    // look.
    if (item.lateLook) WriteChanges(item.look, *item.lateLook);
  }

  void WriteChanges(const LayoutLook& before, const LayoutLook& look) {
    if (look.scale != before.scale) Record(Type::Scale, look.scale.x, look.scale.y);
    if (look.pivot != before.pivot) Record(Type::Pivot, look.pivot.x, look.pivot.y);
    if (look.rotation != before.rotation) Record(Type::Rotation, look.rotation);
    // A late look without a colour writes nothing, so the earlier colour stands.
    if (look.color && look.color != before.color) {
      Record(Type::Color, look.color->r, look.color->g, look.color->b, look.color->a);
    }
  }

  /// A name enters its table just before its first use.
  int16_t NameIndex(Type table, const std::string& name) {
    if (name.empty()) return -1;
    auto& names = tables_[table];
    // The size is taken before the insertion, so names get 0, 1, 2 and so on. A known name keeps
    // its index and adds no record.
    const auto [entry, added] = names.emplace(name, names.size());
    if (entry->second > INT16_MAX) Host::FatalError("A layout has too many names.");
    if (added) TextRecord(table, name);
    return static_cast<int16_t>(entry->second);
  }

  template <class... Values>
  void Record(Type type, Values... values) {
    // The C++ type of each argument sets its width in the file: `BeginItem` passes two 16-bit
    // values, so its length is 4. The length leaves out the header, and a record without values
    // has length 0.
    Header(type, (sizeof values + ... + 0));
    (file_.Write(values), ...);
  }

  void TextRecord(Type type, const std::string& text) {
    Header(type, text.size() + 1);
    file_.WriteTerminatedText(text);
  }

  void Header(Type type, size_t length) {
    if (length > UINT16_MAX) Host::FatalError("A layout record of %zu bytes is too long.", length);
    file_.WriteU16(static_cast<uint16_t>(type));
    file_.WriteU16(static_cast<uint16_t>(length));
  }

  ByteWriter file_;
  // Each table counts from 0 on its own, so the same text may have different indices as an item
  // and as a sprite.
  std::map<Type, std::map<std::string, size_t>> tables_;
};

}  // namespace

Bytes WriteLayout(const LayoutDescription& layout) { return LayoutWriter().Write(layout); }

}  // namespace Authoring
