/*
 * Draws text as UI nodes on one layer, line under line. The number of lines held decides where the
 * next one goes, so a caller that redraws clears first and then adds from the top.
 */
#include "game/framework/debug/debug_text.h"

#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_text.h"

namespace {

constexpr std::string_view kFont = "FONT#font_editor";
/// Below the pages, so that the fade covers the text.
constexpr int kLayer = 0;
constexpr Tresk::Color kPlain{0.8f, 0.8f, 0.8f, 1};
constexpr Tresk::Color kHighlighted{1, 0.8f, 0.2f, 1};

// In fractions of the screen's width.
constexpr float kMargin = 0.03f;
constexpr float kLineHeight = 0.021f;
constexpr float kIndent = 0.02f;

}  // namespace

DebugText::DebugText() = default;

DebugText::~DebugText() = default;

void DebugText::Clear() { lines_.Clear(); }

void DebugText::AddLine(std::string_view text, bool highlighted, int indent) {
  Tresk::UIManager& ui = *Tresk::UIGlobals::manager;
  const float top = Tresk::ScreenToUIY(0, ui.AspectOf(kLayer)) + kMargin;
  Line line{Tresk::TextEntry::Create(Tresk::Pools::ui, text.size()), Tresk::MakeUINode<Tresk::UIText>()};
  line.text->Shown().SetAscii(text);

  Tresk::UIText& node = *line.node;
  node.SetFont(kFont);
  // The node gets a bare pointer, so the entry is kept beside it in the same Line.
  node.SetEntry(line.text.get());
  node.SetColor(highlighted ? kHighlighted : kPlain);
  node.SetSize(1, kLineHeight);
  // A third line with indent 1 lies at x = 0.03 + 0.02 = 0.05 and y = top + 2 * 0.021.
  node.SetPosition({kMargin + kIndent * static_cast<float>(indent),
                    top + kLineHeight * static_cast<float>(lines_.Size())});
  node.LinkAsLastChild(&ui.Layer(kLayer));
  lines_.PushBack(std::move(line));
}
