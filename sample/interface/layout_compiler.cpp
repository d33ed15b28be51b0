/*
 * Turns the tree of elements of one page into a flat list of layout items. CompilePage builds a
 * root that spans the design screen, and PageCompiler walks down from it, handing each element the
 * size of its parent. An ItemReader serves one element: it works out place, look and anchors, then
 * what only pictures or texts have. Pictures add their sprite to the shared atlas on the way, and
 * text ids are checked against the banks.
 */
#include "sample/interface/layout_compiler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sample/interface/formula.h"
#include "sample/interface/sprite_atlas.h"
#include "sample/interface/text_sources.h"

namespace Sample {
namespace {

constexpr uint16_t kDesignWidth = 1280;
constexpr uint16_t kDesignHeight = 720;
constexpr float kDefaultTextSize = 28;
/// Pictures up to this size are painted twice as fine, which keeps them sharp on larger screens.
constexpr float kLargestFineArea = 320 * 120;

uint32_t PackColor(const Color& color) {
  // Half a step of an 8-bit channel makes a packing that drops fractions round to the nearest
  // value: 254.7 becomes 255.2 and so 255.
  constexpr float kHalfStep = 0.5f / 255;
  return Tresk::PackRgba(color + Color{kHalfStep, kHalfStep, kHalfStep, kHalfStep});
}

/// Makes an item of an element. Each option is taken once, and one that is left over is a mistake.
class ItemReader {
 public:
  // The options are copied, because Take removes them. The own size starts as the parent's, so an
  // element with a name alone fills its parent.
  ItemReader(const LayoutElement& element, Vector2 parentSize)
      : line_(*element.line),
        words_(element.words),
        options_(element.options),
        sizes_{parentSize, parentSize} {
    item_.kind =
        static_cast<ItemKind>(line_.ToChoice(element.kind, {"picture", "text", "button", "tab", "group"}));
    if (item_.kind <= ItemKind::Text && !element.children.empty())
      line_.Fail("a " + element.kind + " has no children");
  }

  LayoutItem Read(SpriteAtlas& atlas, const TextBanks& texts) {
    // Comes first because it sets the w and h that later formulas use.
    ReadPlace();
    ReadLook();
    ReadAnchors();
    if (item_.kind == ItemKind::NineGrid) ReadPicture(atlas);
    if (item_.kind == ItemKind::Text) ReadText(texts);
    if (!options_.empty()) line_.Fail("the option " + options_.begin()->first + " does not apply here");
    return item_;
  }

 private:
  std::string Take(const std::string& key, const std::string& fallback = {}) {
    // Taken out even when its value is empty, in which case the fallback counts.
    const auto option = options_.extract(key);
    return option && !option.mapped().empty() ? option.mapped() : fallback;
  }

  float Number(const std::string& formula) const { return Evaluate(line_, formula, sizes_); }
  float TakeNumber(const std::string& key, float fallback) {
    return Number(Take(key, std::to_string(fallback)));
  }

  /// One number serves for both.
  Vector2 TakePair(const std::string& key, const std::string& fallback) {
    const std::vector<std::string> parts = Split(Take(key, fallback), ',');
    return {Number(parts.front()), Number(parts.back())};
  }

  void ReadPlace() {
    if (words_.size() != 1 && words_.size() != 5)
      line_.Fail("expected a name, then nothing or x y width height");
    if (words_[0] != "-") item_.name = words_[0];
    if (words_.size() == 5) {
      // Has to precede the position, whose formulas may use w and h. In these two words
      // themselves, w and h still mean the parent's size.
      sizes_.own = {Number(words_[3]), Number(words_[4])};
      const auto place = [this](const std::string& word, const char* centred) {
        return Number(word == "mid" ? centred : word);
      };
      item_.position = {place(words_[1], "(W-w)/2"), place(words_[2], "(H-h)/2")};
    }
    item_.size = sizes_.own;
  }

  void ReadLook() {
    item_.look.scale = TakePair("scale", "1");
    item_.look.pivot = TakePair("pivot", "0");
    item_.look.rotation = TakeNumber("turn", 0) * Tresk::DegToRad;
    Color color = line_.ToColor(Take("color", "#FFFFFF"));
    color.a *= TakeNumber("alpha", 1);
    // White is left unset; ReadText puts it back for a text.
    if (color != Color::White) item_.look.color = color;
  }

  void ReadAnchors() {
    using namespace AnchorFlags;
    // Matches the words below by position, and "left,top" joins two flags.
    constexpr uint32_t kFlags[] = {0,       kLeft,    kTop,     kRight,
                                   kBottom, kCentreX, kCentreY, kLeft | kTop | kRight | kBottom};
    for (const std::string& side : Split(Take("anchor", "none"), ',')) {
      item_.anchors |=
          kFlags[line_.ToChoice(side, {"none", "left", "top", "right", "bottom", "centre", "middle", "all"})];
    }
  }

  void ReadPicture(SpriteAtlas& atlas) {
    // Taken even without a sprite, or a lone fineness would be left over and fail. An item of 300
    // by 100 covers 30000, within the limit of 38400, so it is painted at 600 by 200 pixels.
    const float fineness = TakeNumber("fineness", item_.size.x * item_.size.y <= kLargestFineArea ? 2 : 1);
    const Vector2 pixels = item_.size * fineness;
    const auto whole = [](float length) { return std::max(static_cast<int>(std::lround(length)), 1); };
    if (const std::string sprite = Take("sprite"); !sprite.empty()) {
      item_.sprite = atlas.Add(line_, sprite, whole(pixels.x), whole(pixels.y), fineness);
    }
  }

  void ReadText(const TextBanks& texts) {
    const std::string font = Take("font", "medium");
    line_.ToChoice(font, {"small", "medium", "big", "score", "editor"});
    // Takes the colour out of the look, so that a text holds it only in its style. Subtracting 1
    // turns left, centre and right into -1, 0 and 1.
    item_.style = LayoutTextStyle{
        .color = PackColor(std::exchange(item_.look.color, std::nullopt).value_or(Color::White)),
        .size = TakeNumber("size", kDefaultTextSize),
        .font = "font_" + font,
        .alignH =
            static_cast<int8_t>(line_.ToChoice(Take("align", "centre"), {"left", "centre", "right"}) - 1),
        .alignV = static_cast<int8_t>(line_.ToChoice(Take("valign", "middle"), {"top", "middle"}) - 1)};
    item_.textId = Take("id");
    if (!item_.textId.empty() && !texts.Contains(TextBank::Common, item_.textId)) {
      line_.Fail("COMMON has no row " + item_.textId);
    }
  }

  const SourceLine& line_;
  const std::vector<std::string>& words_;
  std::map<std::string, std::string> options_;
  FormulaSizes sizes_;
  LayoutItem item_;
};

struct PageCompiler {
  void Add(const LayoutElement& element, int32_t parent, Vector2 parentSize) {
    const auto index = static_cast<int32_t>(section.items.size());
    LayoutItem& item = section.items.emplace_back(ItemReader(element, parentSize).Read(atlas, texts));
    item.parent = parent;
    // Copied, because adding children grows the list and may move the item that the reference
    // names.
    const Vector2 size = item.size;
    for (const LayoutElement& child : element.children) Add(child, index, size);
  }

  SpriteAtlas& atlas;
  const TextBanks& texts;
  LayoutSection section;
};

}  // namespace

LayoutSection CompilePage(const LayoutElement& page, SpriteAtlas& atlas, const TextBanks& texts) {
  LayoutElement root = page;
  root.kind = root.options.contains("sprite") ? "picture" : "group";
  // Has no effect when the page names an anchor itself.
  root.options.emplace("anchor", "all");
  PageCompiler compiler{atlas, texts, {page.line->Word(1), kDesignWidth, kDesignHeight, {}}};
  compiler.Add(root, LayoutItem::kNoParent, {kDesignWidth, kDesignHeight});
  // A member is not moved on return by itself: without the move, the whole list would be copied.
  return std::move(compiler.section);
}

}  // namespace Sample
