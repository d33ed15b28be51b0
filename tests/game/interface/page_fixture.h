#pragma once

#include <gmock/gmock.h>

#include "authoring/layout_writer.h"
#include "game/interface/gui/gui_manager.h"
#include "sample/interface/layout_compiler.h"
#include "sample/interface/sprite_atlas.h"
#include "sample/interface/text_sources.h"
#include "tests/support/test_pages.h"

namespace Testing {

inline PageLayer& MainLayer() { return Game::Gui().MainLayer(); }

/// From the language of the sample's layouts, without its shared pieces.
inline LayoutDescription CompileLayout(std::string_view source) {
  const Sample::SourceLines lines = Sample::ParseSource("test", source);
  Sample::SpriteAtlas atlas("test");
  LayoutDescription layout;
  for (const auto& page : Sample::ExpandLayouts(lines))
    layout.sections.push_back(CompilePage(page, atlas, {}));
  return layout;
}

/// For EXPECT_THAT: a point in screen units lies at these pixels of a screen of that size.
inline auto IsAtPixel(float x, float y, Tresk::Vector2 screen = {1280, 720}) {
  return testing::FieldsAre(testing::FloatNear(x / screen.x, 0.5f / screen.x),
                            testing::FloatNear(y / screen.y, 0.5f / screen.y));
}

/// A running game whose flow is idle, for pages of the test's own.
class PageStage : public TestGame {
 public:
  static constexpr std::string_view kPackage = "test.rcb";

  explicit PageStage(const TestGameOptions& options = {}) : TestGame(options) {
    Start();
    Game::Flow().Stop();
  }

  bool Load(std::span<const uint8_t> file) {
    Overlay().Write("test.icd", file);
    return MainLayer().LoadLayout(kPackage, 0).loaded;
  }
  void Load(std::string_view source) { ASSERT_TRUE(Load(Authoring::WriteLayout(CompileLayout(source)))); }

  /// Loads the source and shows its page "p".
  Menu::CPage& Show(std::string_view source) {
    Load(source);
    Menu::CPage& page = *MainLayer().ShowPage("p", 0);
    Step();
    return page;
  }
};

}  // namespace Testing
