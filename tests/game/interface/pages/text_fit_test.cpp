/*
 * Walks the pages of the game in four pairings of language and screen size and checks that their
 * texts have room in their boxes. The fixture writes a profile before a test runs the game to its
 * menus; the test then moves from page to page mostly by clicks, and each page is inspected on
 * arrival. Where one item shows a different title for each level or bank row, the candidates are
 * put into the live item one after another, as a plain visit would show just one of them. Items
 * keep what was last put into them, so such a check comes after the page's ordinary inspection.
 */
#include <gtest/gtest.h>

#include "game/framework/play/game_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/menu/numbered_items.h"
#include "game/interface/text/text_manager.h"
#include "game/interface/text/text_rewriting.h"
#include "tests/support/test_pages.h"

namespace Testing {
namespace {

using namespace PageName;

struct Viewer {
  const char* name = "";
  LanguageId language = LanguageId::ENG;
  Host::Size screen;
};

/// Visits the pages in one language, on one shape of screen.
class TextFit : public testing::TestWithParam<Viewer> {
 protected:
  // The game member is built before this body runs, but it has not yet reached the menus, so the
  // profile is in place by the time a test calls RunToMenus. Objectives 0 to 5 are complete and
  // number 6 has two of them, which gives the pages both full and partial results to show.
  TextFit() {
    Profile profile{.options = {.language = GetParam().language}, .progress = {.furthestStep = 13}};
    std::fill_n(profile.progress.objectives.begin(), 6, Objective::kAll);
    profile.progress.objectives[6] = Objective::kTimeWithinPar | Objective::kBonusFound;
    game.WriteProfile(profile);
  }

  // Prepare comes first, because the overflow flag and the lines read below are taken from the
  // prepared text.
  static void ExpectFits(const Menu::CItemText& item) {
    Tresk::UIText& text = item.Text();
    text.Prepare();
    // An item without an entry passes unchecked, so a caller that relies on a row being there has
    // to assert that itself.
    if (!text.entry) return;
    // A single line may be a little higher than its box without harm.
    EXPECT_FALSE(text.overflow && text.lines.Size() > 1)
        << item.Page().Name() << ": " << item.Name() << " has no room for " << text.entry->key;
  }

  // Visibility is not asked about: a text item that is hidden at the moment is held to the same
  // rule.
  static void Inspect(std::string_view page) {
    for (const auto& item : Game::Gui().MainLayer().FindPage(page)->Items()) {
      if (const auto* text = item->As<Menu::CItemText>()) ExpectFits(*text);
    }
  }

  // The item keeps the last row of the bank afterwards.
  static void InspectWithEveryRow(std::string_view page, std::string_view path, TextBank bank) {
    auto& item = *ItemOf(page, path).As<Menu::CItemText>();
    for (const Tresk::TextEntry& row : Game::Text().Bank(bank).Rows()) {
      item.SetTextEntry(&row);
      ExpectFits(item);
    }
  }

  /// With the row that the pattern names for each level.
  static void InspectWithEveryLevel(std::string_view page, std::string_view path, const char* pattern) {
    auto& item = *ItemOf(page, path).As<Menu::CItemText>();
    // Levels count from 1 here, so "LEVEL_%02d_NAME" starts with LEVEL_01_NAME and the last number
    // is kLevelCount itself.
    for (int level = 1; level <= kLevelCount; ++level) {
      item.SetTextId(Numbered(pattern, level));
      // Without this a missing row would slip through ExpectFits, which skips items that have no
      // entry. A failure leaves only this function, and the calling test goes on.
      ASSERT_TRUE(item.Text().entry) << Numbered(pattern, level);
      ExpectFits(item);
    }
  }

  /// Shown in the item for as long as the function runs.
  static float WidthOf(Menu::CItemText& item, std::u16string_view text, bool mustFit) {
    // This row comes from no bank, so the letters are joined here. The row is sized by the shaped
    // text, which can be shorter: lam and alef become one unit.
    const std::u16string shaped = ShapeArabic(text);
    const Tresk::PoolPtr<Tresk::TextEntry> row = Tresk::TextEntry::Create(item.Page().Heap(), shaped.size());
    row->Shown().SetUnits(shaped);
    item.SetTextEntry(row.get());
    item.Text().Prepare();
    if (mustFit) ExpectFits(item);
    const float width = item.Text().textWidth;
    // The row is released when this function returns, so the item must let go of it first. The
    // width is read before that, while the text is still laid out.
    item.SetTextEntry(nullptr);
    return width;
  }

  /// With a title that no bank holds, which has Arabic-Indic digits, and vowel marks that take no room.
  static void InspectWithMarksAndDigits(std::string_view page, std::string_view path) {
    auto& item = *ItemOf(page, path).As<Menu::CItemText>();
    const float marked = WidthOf(
        item,
        u"\u0627\u0644\u0645\u0631\u062D\u0644\u0629 \u0661\u0663: "
        u"\u062D\u064E\u062F\u0627\u0626\u0650\u0642\u064F \u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F",
        true);
    // The same words without the vowel marks. Only the marked version has to fit; this one just
    // supplies the width to compare with.
    const float plain = WidthOf(item,
                                u"\u0627\u0644\u0645\u0631\u062D\u0644\u0629 \u0661\u0663: "
                                u"\u062D\u062F\u0627\u0626\u0642 \u0645\u062D\u0645\u062F",
                                false);
    // The tolerance grows with the text: a plain width of 300 allows a difference of 0.03.
    EXPECT_NEAR(marked, plain, plain * 1e-4f) << item.Page().Name() << ": " << item.Name();
  }

  // If the page never comes, the assertion ends only this function, so later steps of the test
  // still run and may fail as a consequence.
  void Follow(std::string_view from, std::string_view button, std::string_view to) {
    ClickItem(game, from, button);
    ASSERT_TRUE(WaitForPage(game, to, 5)) << to;
    Inspect(to);
  }

  // Each test gets a game of its own. With steps of 0.2, RunFor(1) covers about five frames.
  TestGame game{{.windowSize = GetParam().screen, .step = 0.2}};
};

TEST_P(TextFit, InTheMenus) {
  game.RunToMenus();
  Follow(kTitle, "BUTTON_PREFS", kOptions);
  Follow(kOptions, "BUTTON_PROFIL", kConfirm);
  // Cancelling leads back to the options, which were inspected a moment ago, so a short wait is
  // enough before the next click there.
  ClickItem(game, kConfirm, "BUTTON_CANCEL");
  game.RunFor(1);
  Follow(kOptions, "BUTTON_GALLERY", kGallery);
  InspectWithEveryLevel(kGallery, "CONTAINER_TOP/TEXT", "ARTWORK_%02d_NAME");
  Follow(kGallery, "BUTTON_BACK", kOptions);
  Follow(kOptions, "BUTTON_CREDITS", kCredits);
  // The credits change with time, so they are looked at on arrival and twice more, 7 and 14
  // seconds later.
  for (int i = 0; i < 2; ++i) {
    game.RunFor(7);
    Inspect(kCredits);
  }
  Follow(kCredits, "BUTTON_BACK", kOptions);
  Follow(kOptions, "BUTTON_BACK", kTitle);
  Follow(kTitle, "BUTTON_PLAY", kMap);
  Follow(kMap, "BUTTON_STAGE_02", kSelectLevel);
  InspectWithEveryLevel(kSelectLevel, "LEVEL_TITLE", "LEVEL_%02d_NAME");
  InspectWithMarksAndDigits(kSelectLevel, "LEVEL_TITLE");
  InspectWithEveryLevel(kSelectLevel, "REGION_TITLE", "LEVEL_%02d_SUBNAME");
  Follow(kSelectLevel, "BUTTON_BACK", kMap);
  Follow(kMap, "BUTTON_BACK", kTitle);
  // These two pages are shown directly instead of being reached through buttons.
  Game::Gui().MainLayer().HidePage(kTitle, 0);
  Game::Gui().MainLayer().ShowPage(kControls, 0);
  game.Step(2);
  Inspect(kControls);

  Game::Gui().MainLayer().ShowPage(kSubtitles, 0);
  InspectWithEveryRow(kSubtitles, "TEXT", TextBank::Subtitles);
}

TEST_P(TextFit, AroundALevel) {
  game.RunToMenus();
  // Whatever the campaign's own level has to say would get in the way.
  game.Overlay().Write("Assets/Datas/Levels/World1/Level5.dat", std::span<const uint8_t>());
  // World and level count from zero here: (0, 4) is World1/Level5, the file emptied above.
  Game::Campaign().SelectLevel(0, 4);
  Game::Flow().RequestState(FlowState::LevelLoading);
  ASSERT_TRUE(WaitForPage(game, kLoading));
  game.RunFor(1);
  Inspect(kLoading);
  // This has to happen before the wait for the HUD below, while the loading page is still up.
  InspectWithEveryLevel(kLoading, "TEXT_LEVEL", "LEVEL_%02d_NAME");
  ASSERT_TRUE(WaitForPage(game, kHud));
  game.RunFor(1);
  Inspect(kHud);

  Game::Manager().Pause(PauseReason::Menu);
  game.RunFor(1.4);
  Inspect(kHud);
  InspectWithEveryLevel(kHud, "TEXT_REGION", "LEVEL_%02d_NAME");
  InspectWithMarksAndDigits(kHud, "TEXT_REGION");
  InspectWithEveryLevel(kHud, "TEXT_LEVEL", "LEVEL_%02d_SUBNAME");
  Follow(kHud, "BUTTON_QUIT", kConfirm);
  ClickItem(game, kConfirm, "BUTTON_CANCEL");
  Game::Manager().Resume(PauseReason::Menu);
  game.RunFor(1);

  Game::Gui().MainLayer().ShowPage(kDialogue, 0);
  // The mouse and gamepad wordings differ from the common ones, so all three banks go through the
  // same box.
  for (const TextBank bank : {TextBank::Dialog, TextBank::DialogPad, TextBank::DialogMouse})
    InspectWithEveryRow(kDialogue, "GROUP_L/TEXT_TUTO", bank);

  Game::Flow().RequestState(FlowState::Victory);
  // The result is written again at each check and not just once, so the values are in place on the
  // check that finds the page shown.
  ASSERT_TRUE(game.RunUntil([] {
    Game::Campaign().result = {.DefeatsWithinPar = true,
                               .TimeWithinPar = true,
                               .AllCollectibles = true,
                               .BonusFound = true,
                               .Score = 12500,
                               .ResultPlayTime = 130};
    return IsPageShown(kVictory);
  }));
  game.Click({0.9f, 0.1f});
  game.RunFor(1);
  Inspect(kVictory);
  for (int objective = 1; objective <= 3; ++objective) {
    ClickItem(game, kVictory, Numbered("BUTTON_OBJECTIVE_%d", objective));
    Inspect(kVictory);
  }

  // Starting from the last step makes a single advance lead to the ending, without playing the
  // campaign.
  Game::Campaign().step = kLastCampaignStep;
  Game::Flow().AdvanceCampaign();
  ASSERT_TRUE(WaitForPage(game, kEnding));
  Inspect(kEnding);
}

// The viewer's name becomes the end of the test's name, as in Languages/TextFit.InTheMenus/German,
// so names must differ and hold only letters, digits or underscores. English gets a 16:9 screen,
// the others a narrower 4:3 one.
INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         testing::Values(Viewer{"English", LanguageId::ENG, {1280, 720}},
                                         Viewer{"French", LanguageId::FR, {1024, 768}},
                                         Viewer{"German", LanguageId::GER, {1024, 768}},
                                         Viewer{"Arabic", LanguageId::ARB, {1024, 768}}),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace Testing
