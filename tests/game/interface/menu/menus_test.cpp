/*
 * Runs the whole game up to its menus and checks the title, controls, loading, confirm, ending and
 * fade pages there. Profiles, texts and tunables are written before the start, and then pages are
 * reached by clicks, by the page layer or by asking the flow for a state. Most tests read texts
 * and page states, while those that compare pixels or look at drawn text use the real backend and
 * a step of 0.1 seconds.
 */
#include "authoring/byte_writer.h"
#include "authoring/text_bank_writer.h"
#include "engine/graphics/device/texture.h"
#include "engine/graphics/graphic_globals.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/resources/assets.h"
#include "game/framework/services/fade_manager.h"
#include "game/framework/view/game_renderer.h"
#include "game/interface/hud/hud_confirm.h"
#include "game/interface/menu/menu_pointer_binding.h"
#include "game/interface/pages/menu_background.h"
#include "tests/game/interface/page_fixture.h"

namespace {

using namespace Testing;
using namespace PageName;

Profile ProfileIn(LanguageId language) { return {.options = {.language = language}, .progress = {}}; }

TEST(TitlePage, ShowsTheProfilesCountersAndLanguage) {
  TestGame game;
  Profile profile = ProfileIn(LanguageId::GER);
  // Five bits are set in all, and the two counters share them: one goes to the book and four to
  // the compass. The first entry, with all four bits, gives 1 and 3, and the single bit of the
  // other adds the fourth to the compass.
  profile.progress.objectives[0] = 0b1111;
  profile.progress.objectives[4] = 0b0001;
  game.WriteProfile(profile);
  game.RunToMenus();
  EXPECT_EQ(TextOf(kTitle, "CONTAINER_BOOK/TEXT"), " 1/30");
  EXPECT_EQ(TextOf(kTitle, "CONTAINER_COMPASS/TEXT"), " 4/90");
  EXPECT_EQ(TextOf(kTitle, "BUTTON_PLAY/TEXT"), "Spielen");
  EXPECT_TRUE(IsOnScreen(kTitle, "TITLE_GER"));
  EXPECT_FALSE(IsOnScreen(kTitle, "TITLE_EN"));
  EXPECT_EQ(Game::PointerBinding().focusItem, &ItemOf(kTitle, "BUTTON_PLAY"));
}

/// The title page, fully shown, after a start on that profile file.
Picture TitleOn(std::span<const uint8_t> profileFile, const std::string& name) {
  TestGame game({.backend = Host::Backend::Real, .step = 0.1});
  // The bytes go in as they are, so a caller can also start the game on a file that is no profile
  // at all.
  game.Documents().Write(TestGame::ProfilePath(), profileFile);
  game.RunToMenus();
  EXPECT_TRUE(IsOnScreen(kTitle, "TITLE_EN")) << name;
  EXPECT_TRUE(IsOnScreen(kTitle, "SUBTITLE_EN")) << name;
  EXPECT_EQ(Game::Profile().options.language, LanguageId::ENG) << name;
  const Picture title = game.Screenshot();
  title.Keep("title_" + name);
  return title;
}

/// Of the rows above that one.
int CountDifferingPixels(const Picture& one, const Picture& other, int bottom) {
  // Both pictures must be of the same size, as the width of the first one is used for both. The
  // row at bottom itself is not counted.
  int count = 0;
  for (int y = 0; y < bottom; ++y) {
    for (int x = 0; x < one.Width(); ++x) count += !(one.At(x, y) == other.At(x, y));
  }
  return count;
}

TEST(TitlePage, AProfileWithAnUnsupportedLanguageShowsTheEnglishTitle) {
  const Picture english = TitleOn(EncodeProfile(ProfileIn(LanguageId::ENG)), "english");
  for (const int32_t word : {5, 14, 999}) {
    const std::string name = "language_" + std::to_string(word);
    EXPECT_EQ(TitleOn(EncodeProfile(ProfileIn(static_cast<LanguageId>(word))), name).Hash(), english.Hash())
        << name;
  }
  // Its other words are as unlike a profile's, so only the title and the subtitle, above the play button, are
  // the English ones to the pixel.
  constexpr int kAboveTheButtons = 390;
  const Picture text =
      TitleOn(Authoring::ToBytes("Orvane: notes on the second world, where the bells are.\n"), "text_file");
  EXPECT_EQ(CountDifferingPixels(text, english, kAboveTheButtons), 0);
}

TEST(TitlePage, ButtonsAreHitWhereTheyAreDrawnOnBothShapesOfScreen) {
  for (const int width : {1280, 960}) {
    TestGame game({.backend = Host::Backend::Real, .windowSize = {width, 720}, .step = 0.1});
    game.RunToMenus();
    // Taken once before the pointer moves, so the colours are those of the button at rest and not
    // of its hovered look.
    const Picture picture = game.Screenshot();
    picture.Keep("title_" + std::to_string(width));
    const auto& play = *ItemOf(kTitle, "BUTTON_PLAY").As<Menu::CItemButton>();

    // Amber, 320 by 84 pixels about this point; hits count from a twentieth inside its edges.
    const Tresk::Vector2 centre{width / 2.0f, 438};
    // Half the width is 160 and the hit area ends 16 short of that, at 144. Probes at 135 are
    // therefore inside by both measures and those at 175 outside by both, and none falls between,
    // where the picture and the hit test differ. Vertically the limits are 42 and 37.8, with
    // probes at 33 and 53.
    const std::pair<Tresk::Vector2, bool> probes[] = {{{-135, 0}, true}, {{135, 0}, true},
                                                      {{100, 33}, true}, {{-175, 0}, false},
                                                      {{175, 0}, false}, {{100, 53}, false}};
    for (const auto& [offset, inside] : probes) {
      const auto [x, y] = centre + offset;
      const Tresk::Color color = picture.At(static_cast<int>(x), static_cast<int>(y));
      EXPECT_EQ(color.r > 0.7f && color.b < 0.25f, inside) << x << ", " << y;
      MovePointer({x / width, y / 720});
      game.Step(2);
      EXPECT_EQ(play.State() == Menu::ButtonState::Over, inside) << x << ", " << y;
    }
    ClickItem(game, kTitle, "BUTTON_BACK");
    EXPECT_TRUE(Tresk::GraphicGlobals::quitRequested);
  }
}

// Only the second click of a double-click, which comes where the first one was, is held back from a page
// that fades in. A press on one of its buttons elsewhere answers what the player sees.
TEST(TitlePage, TakesAClickOnItsButtonsAsSoonAsTheyShowWhileItFadesIn) {
  TestGame game;
  game.RunToMenus();
  ClickItem(game, kTitle, "BUTTON_PREFS");
  ASSERT_TRUE(WaitForPage(game, kOptions));
  MovePointer(CentreOf(kOptions, "CONTAINER_LEFT/BUTTON_BACK"));
  game.Step(2);
  TapKey(Tresk::Key::MouseLeft);
  ASSERT_TRUE(
      game.RunUntil([] { return MainLayer().ShownTime(kTitle) && IsOnScreen(kTitle, "BUTTON_PLAY"); }, 1));
  // The click to come has to fall within the time in which a double-click's second half would be
  // held back, or the test would show nothing.
  ASSERT_LT(MainLayer().ShownTime(kTitle), PageLayer::kDoubleClickTime / 2);

  // As a person clicks: the pointer goes there, and the button is down for a tenth of a second.
  MovePointer(CentreOf(kTitle, "BUTTON_PLAY"));
  game.Step();
  SetKey(Tresk::Key::MouseLeft, true);
  game.RunFor(0.1);
  SetKey(Tresk::Key::MouseLeft, false);
  // A click after the fade would pass without testing anything, so the page must still be fading
  // in when the button comes up.
  ASSERT_FALSE(IsPageShown(kTitle)) << "it has faded in already";
  EXPECT_TRUE(game.RunUntil([] { return MainLayer().IsPageClosing(kTitle); }, 0.5)) << "the click was lost";
}

TEST(TitlePage, ArabicRunsFromRightToLeft) {
  TestGame game({.backend = Host::Backend::Real, .step = 0.1});
  game.WriteProfile(ProfileIn(LanguageId::ARB));
  game.RunToMenus();
  game.Screenshot().Keep("title_arabic");
  const Tresk::UIText& label = ItemOf(kTitle, "BUTTON_PLAY/TEXT").As<Menu::CItemText>()->Text();
  EXPECT_EQ(label.ShownText(), u"\uFE8D\uFEDF\uFECC\uFE90");
  // A centred line running from left to right would begin left of the middle, while this one has
  // its x right of it.
  EXPECT_GT(label.lines[0].x, label.size.x / 2);
}

TEST(ControlsPage, SharesTheBackgroundWithTheTitleAndStoresTheChoice) {
  TestGame game;
  game.RunToMenus();
  const auto open = [&] {
    MainLayer().HidePage(kTitle, kPageFadeTime);
    MainLayer().ShowPage(kControls, kPageFadeTime);
    // Showing the page again must not count it twice: the two users are the title, which is still
    // fading out, and this page.
    MainLayer().ShowPage(kControls, kPageFadeTime);
    EXPECT_EQ(CMenuBackground::BackgroundUserCount(), 2);
    game.RunFor(0.5);
  };
  open();
  ClickItem(game, kControls, "BUTTON_BACK");
  game.RunFor(0.5);
  EXPECT_TRUE(IsPageShown(kTitle) && IsPageShown(kBackground));
  EXPECT_FALSE(Game::Profile().options.controlsChosen);

  open();
  ClickItem(game, kControls, "BUTTON_CONTROL_PAD");
  EXPECT_EQ(Game::Profile().options.inputMode, InputMode::Gamepad);
  game.RunFor(0.3);
  EXPECT_TRUE(IsPageShown(kControls));
  EXPECT_TRUE(game.RunUntilState(FlowState::LevelLoading));
  EXPECT_FALSE(MainLayer().IsPageListed(kBackground));
}

TEST(LoadingPage, NamesTheLevelOverItsPictureAndCountsDots) {
  TestGame game;
  const Authoring::TextRow rows[] = {{"LEVEL_20_NAME", {u"Twenty"}}};
  // Written before the game starts, so that the row is there when the menus come up and the
  // loading page looks for its level's name.
  game.Overlay().Write("Text/EE/COMMON.bin", Authoring::WriteTextBank(rows));
  game.RunToMenus();
  // Both numbers count from 0 with ten levels to a world, so this is level 1 * 10 + 9 + 1 = 20,
  // the one named in the row above.
  Game::Campaign().SelectLevel(1, 9);
  Game::Flow().RequestState(FlowState::LevelLoading);
  ASSERT_TRUE(game.RunUntil([] { return IsPageShown(kLoading); }));
  EXPECT_EQ(TextOf(kLoading, "TEXT_LEVEL"), "Twenty");
  EXPECT_EQ(TextOf(kLoading, "TEXT_REGION"), "");
  EXPECT_EQ(Game::Renderer().ScreenTexture(), TextureAsset(Asset::kFirstLoadingScreen + 15).Get());
  game.RunFor(0.8);
  EXPECT_EQ(TextOf(kLoading, "TEXT_POINTS"), ".");
  game.RunFor(1.5);
  EXPECT_EQ(TextOf(kLoading, "TEXT_POINTS"), "...");
  // The page hands its picture to the renderer, and hiding it must take the picture back as well.
  MainLayer().HidePage(kLoading, 0);
  EXPECT_EQ(Game::Renderer().ScreenTexture(), nullptr);
}

TEST(ConfirmPage, ShieldsThePageBelowAndKeepsOnlyTheLastAnswer) {
  TestGame game;
  game.RunToMenus();
  CHUDConfirm& confirm = *CHUDConfirm::Instance();
  for (const bool yes : {true, false}) {
    // The second round asks while the first answer, yes, is still stored, so the check that
    // nothing is answered yet shows that asking clears it.
    confirm.Ask("QUIT_MESSAGE", 0);
    game.Step();
    EXPECT_THAT(TextOf(kConfirm, "TEXT"), testing::StartsWith("Leave this level?"));
    // This button asks the game to quit when the title is free, as an earlier test shows. Under
    // the question the click must do nothing, which the last check of the test confirms.
    ClickItem(game, kTitle, "BUTTON_BACK");
    EXPECT_FALSE(confirm.IsAnswered());
    ClickItem(game, kConfirm, yes ? "BUTTON_OK" : "BUTTON_CANCEL");
    game.RunFor(0.5);
    EXPECT_TRUE(confirm.IsAnswered());
    EXPECT_EQ(confirm.IsYes(), yes);
  }
  EXPECT_FALSE(Tresk::GraphicGlobals::quitRequested);
}

TEST(EndingPage, LeadsToTheCredits) {
  TestGame game;
  game.RunToMenus();
  Game::Campaign().step = kLastCampaignStep;
  Game::Flow().RequestState(FlowState::Ending);
  ASSERT_TRUE(WaitForPage(game, kEnding));
  EXPECT_THAT(TextOf(kEnding, "TEXT"), testing::HasSubstr("Thank you"));
  ClickItem(game, kEnding, "BUTTON_NEXT");
  EXPECT_TRUE(Game::Campaign().creditsAfterEnding);
  // Only the request is checked here; the credits page itself is not waited for.
  EXPECT_EQ(Game::Flow().RequestedPage(), kCredits);
}

TEST(FadePage, DarkensTheWholeScreenByTheFadesLevel) {
  TestGame game({.backend = Host::Backend::Real, .windowSize = {480, 360}, .step = 0.1});
  game.SetTunable("Menu_Fade_Duration", 0.4f);
  game.RunToMenus();
  const Picture clear = game.Screenshot();
  Game::Fade().RequestFade(FadeRequester::Caught);
  // Three steps of 0.1 seconds are 0.3 of a fade lasting 0.4, so it is three quarters dark and a
  // quarter of each colour is left.
  game.Step(3);
  // Three corners of the 480 by 360 picture, with the last column and the last row among them, so
  // a fade that falls short of an edge is noticed.
  for (const auto& [x, y] : {std::pair{0, 0}, {479, 0}, {0, 359}}) {
    EXPECT_TRUE(game.Screenshot().Shows(x, y, clear.At(x, y) * 0.25f));
  }
}

}  // namespace
