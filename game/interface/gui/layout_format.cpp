/*
 * Reads a layout file, which is a chain of records, into a LayoutDescription. DecodeLayout cuts
 * the bytes into records and hands them one by one to a LayoutDecoder, which remembers the name
 * tables, the current section and the current item between them. Order therefore matters: names
 * come before the items that use them, a page before its items, and an item's beginning before its
 * properties. The first faulty record ends the work with a log message and no layout.
 */
#include "game/interface/gui/layout_format.h"

#include <cmath>

#include "engine/core/byte_reader.h"
#include "host/system/log.h"

namespace {

using NameTable = std::vector<std::string_view>;

/// Decodes one record at a time into a description.
class LayoutDecoder {
 public:
  /// Null, or what is wrong with the record.
  const char* Decode(LayoutRecordType type, std::span<const uint8_t> payload) {
    // Each record gets a reader of its own, so a record that is too short can't take bytes from
    // the next one.
    reader_ = Tresk::ByteReader(payload);
    DecodeRecord(type);
    return problem_ ? problem_ : reader_.Ok() ? nullptr : "the record is too short for its contents";
  }

  LayoutDescription layout;

 private:
  void DecodeRecord(LayoutRecordType type) {
    switch (type) {
      case LayoutRecordType::SpriteSet: return AddSpriteSet();
      case LayoutRecordType::FontName: return fontNames_.push_back(reader_.ReadTerminatedText());
      case LayoutRecordType::SpriteName: return spriteNames_.push_back(reader_.ReadTerminatedText());
      case LayoutRecordType::ItemName: return itemNames_.push_back(reader_.ReadTerminatedText());
      case LayoutRecordType::Page: return BeginSection();
      default: break;
    }
    // This relies on the order of the enum: a new property type must lie between DesignSize and
    // Anchors, or it is ignored here. Records of this range are also ignored before the first
    // page.
    if (layout.sections.empty() || type < LayoutRecordType::DesignSize || type > LayoutRecordType::Anchors)
      return;
    if (type == LayoutRecordType::DesignSize) return ReadDesignSize();
    // This comes before the test for skipping, because the next item is what ends the skipping.
    if (type == LayoutRecordType::BeginItem) return BeginItem();
    if (skippingItem_) return;
    if (!item_) return Fail("a property stands outside an item");
    DecodeProperty(type);
  }

  void DecodeProperty(LayoutRecordType type) {
    switch (type) {
      case LayoutRecordType::Sprite: return ReadSprite();
      case LayoutRecordType::TextStyle: return ReadTextStyle();
      case LayoutRecordType::EndItem: return EndItem();
      case LayoutRecordType::TextId: item_->textId = reader_.ReadTerminatedText(); break;
      case LayoutRecordType::Scale: Look().scale = ReadVector(); break;
      case LayoutRecordType::Pivot: Look().pivot = ReadVector(); break;
      case LayoutRecordType::Rotation: Look().rotation = ReadNumber(); break;
      case LayoutRecordType::Color:
        // Braces guarantee that the four reads run from left to right, as in the file. Arguments
        // in parentheses would have no fixed order. ReadVector and ReadTextStyle depend on the
        // same rule.
        Look().color = Tresk::Color{ReadNumber(), ReadNumber(), ReadNumber(), ReadNumber()};
        break;
      case LayoutRecordType::Anchors: item_->anchors = reader_.ReadU32(); break;
      default: break;
    }
  }

  void AddSpriteSet() {
    const std::string& name = layout.spriteSets.emplace_back(reader_.ReadTerminatedText());
    // The '#' must stand in the last part of the path: "a/b#c" passes and "a#b/c" fails. Without a
    // slash, npos + 1 wraps to 0 and the whole name is searched.
    if (name.find('#', name.rfind('/') + 1) == std::string::npos) Fail("a sprite set's name has no '#'");
  }

  void BeginSection() {
    layout.sections.emplace_back().name = reader_.ReadTerminatedText();
    // A property can't reach an item of the previous page, and a skipped item there doesn't affect
    // this one.
    item_ = nullptr;
    skippingItem_ = false;
  }

  void ReadDesignSize() {
    LayoutSection& section = layout.sections.back();
    section.designWidth = reader_.ReadU16();
    section.designHeight = reader_.ReadU16();
    // EndItem takes a width of 0 as a sign that no design size was read, so 0 can't be allowed as
    // a value.
    if (section.designWidth == 0 || section.designHeight == 0) Fail("the design size is 0");
  }

  void BeginItem() {
    openItem_ = {};
    openItem_.kind = static_cast<ItemKind>(reader_.ReadU16());
    openItem_.name = NameAt(itemNames_, reader_.ReadI16());
    // Group has to remain the last known kind, as any greater number is skipped.
    skippingItem_ = openItem_.kind > ItemKind::Group;
    item_ = skippingItem_ ? nullptr : &openItem_;
  }

  void EndItem() {
    LayoutSection& section = layout.sections.back();
    if (item_ != &openItem_) return Fail("an item ends twice");
    if (section.designWidth == 0) return Fail("the page has no design size");
    const int32_t parent = reader_.ReadI32();
    // Only an item that has already ended in this section can be a parent, which rules out cycles.
    // After three items, 2 is accepted, while 3, the item itself, leaves the parent at its
    // default.
    if (parent >= 0 && static_cast<size_t>(parent) < section.items.size()) openItem_.parent = parent;
    openItem_.size = ReadVector();
    openItem_.position = ReadVector();
    // Properties may still follow the end, so the pointer moves on to the stored item. Growth of
    // the list may move the items, but this same step renews the pointer.
    item_ = &section.items.emplace_back(std::move(openItem_));
  }

  void ReadSprite() {
    if (item_->kind != ItemKind::NineGrid) return Fail("only a nine-grid can have a sprite");
    item_->sprite = NameAt(spriteNames_, reader_.ReadI32());
  }

  void ReadTextStyle() {
    if (item_->kind != ItemKind::Text) return Fail("only a text can have a style");
    item_->style = LayoutTextStyle{.color = reader_.ReadU32(),
                                   .size = ReadNumber(),
                                   .font = NameAt(fontNames_, reader_.ReadI16()),
                                   .alignH = reader_.Read<int8_t>(),
                                   .alignV = reader_.Read<int8_t>()};
    // Of a style and a colour, the later record holds.
    item_->look.color.reset();
    if (item_->lateLook) item_->lateLook->color.reset();
  }

  // Before the end of an item, values go to its look. The first one after the end copies that
  // look, and changes then go to the copy: with scale 1 before and 2 after, look keeps 1, and
  // lateLook has 2 with the other values unchanged.
  LayoutLook& Look() {
    if (item_ == &openItem_) return item_->look;
    if (!item_->lateLook) item_->lateLook = item_->look;
    return *item_->lateLook;
  }

  std::string NameAt(const NameTable& names, int32_t index) {
    // A negative index means no name and is no error. In a table of three names, 0 to 2 are valid
    // and 3 fails.
    if (index < 0) return {};
    if (static_cast<size_t>(index) < names.size()) return std::string(names[static_cast<size_t>(index)]);
    Fail("a name index lies outside its table");
    return {};
  }

  float ReadNumber() {
    const float number = reader_.ReadF32();
    if (!std::isfinite(number)) Fail("a number is not finite");
    return number;
  }
  Tresk::Vector2 ReadVector() { return {ReadNumber(), ReadNumber()}; }

  void Fail(const char* problem) {
    // Once the record has run out, the values read from it mean nothing, so a complaint about them
    // is dropped and Decode reports the short record instead.
    if (reader_.Ok()) problem_ = problem;
  }

  Tresk::ByteReader reader_;
  const char* problem_ = nullptr;
  NameTable fontNames_;
  NameTable spriteNames_;
  NameTable itemNames_;
  LayoutItem openItem_;
  /// What properties go to: `openItem_`, or after its end its place in the section.
  LayoutItem* item_ = nullptr;
  /// An item of a kind that the game does not know is left out, with its records up to the next item.
  bool skippingItem_ = false;
};

}  // namespace

// The text from the last dot on is replaced, so "a/b.dat" gives "a/b.icd". Without a dot the
// ending is just added.
std::string LayoutPathOf(std::string_view packagePath) {
  return std::string(packagePath.substr(0, packagePath.rfind('.'))) + ".icd";
}

std::optional<LayoutDescription> DecodeLayout(std::span<const uint8_t> bytes, std::string_view fileName) {
  LayoutDecoder decoder;
  for (Tresk::ByteReader reader(bytes);;) {
    // Taken before the header is read, so that the message points to the start of the record. With
    // two bytes each for type and length, a first record with 6 bytes of contents puts the next at
    // offset 10.
    const size_t offset = reader.Position();
    const auto type = static_cast<LayoutRecordType>(reader.ReadU16());
    const std::span<const uint8_t> payload = reader.ReadBytes(reader.ReadU16());
    // Only an end record completes a layout. If the bytes run out before one, the file counts as
    // cut off, which also ends the loop.
    if (reader.Ok() && type == LayoutRecordType::EndOfFile) return std::move(decoder.layout);

    if (const char* problem = reader.Ok() ? decoder.Decode(type, payload) : "the file is cut off") {
      Host::Log("%s: record of type %d at offset %zu: %s.", std::string(fileName).c_str(),
                static_cast<int>(type), offset, problem);
      return std::nullopt;
    }
  }
}
