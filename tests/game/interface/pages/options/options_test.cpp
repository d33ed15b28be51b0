/*
 * Walks through the options page and the pages reached from it: the question before a reset, the
 * gallery and the credits. A written profile sets language and progress, clicks change them, and
 * the results are read from the running game or from the saved profile. Pages are entered by their
 * buttons, mostly through one helper that waits until the next page is shown, so a test has to
 * know which page it stands on. Several tests aim at timing: clicks during a flip or a fade, and
 * the second half of a double click.
 */
#include <gtest/gtest.h>

#include "engine/scene/objects/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_table.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/resources/assets.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/gui/page_names.h"
#include "game/interface/menu/item.h"
#include "tests/support/test_pages.h"

namespace Testing {
namespace {

using namespace PageName;

void Follow(TestGame& game, std::string_view from, const char* button, std::string_view to) {
  ClickItem(game, from, button);
  ASSERT_TRUE(WaitForPage(game, to, 5));
}

/// The treasures of levels 1 and 13 have been found.
void OpenOptions(TestGame& game, LanguageId language = LanguageId::ENG) {
  Profile profile;
  profile.options.language = language;
  profile.progress.furthestStep = 1;
  profile.progress.objectives[0] = profile.progress.objectives[12] = Objective::kBonusFound;
  game.WriteProfile(profile);
  game.RunToMenus();
  Follow(game, kTitle, "BUTTON_PREFS", kOptions);
}

TEST(Options, ChangesTakeEffectAtOnceAndSurviveARestart) {
  TestGame game;
  OpenOptions(game);
  for (const char* button : {"BUTTON_LANGUAGE", "BUTTON_HELP", "BUTTON_HELP", "BUTTON_CONTROL"})
    ClickItem(game, kOptions, button);
  // German follows English, and the page's own texts change without being reopened.
  EXPECT_EQ(TextOf(kOptions, "BUTTON_HELP/BASIC/TEXT"), "Hilfe");
  Follow(game, kOptions, "BUTTON_BACK", kTitle);
  game.Stop();
  game.Start();
  const ProfileOptions& options = Game::Profile().options;
  EXPECT_EQ(options.language, LanguageId::GER);
  // Help starts switched on. Had both clicks counted, it would be on again.
  EXPECT_FALSE(options.help) << "the second click came while the picture was still flipping";
  EXPECT_EQ(options.inputMode, InputMode::Gamepad);
}

TEST(Options, AnyStoredWordButZeroReadsAsOn) {
  TestGame game;
  Profile profile;
  profile.options.help = 5;
  profile.options.inputMode = static_cast<InputMode>(7);
  game.WriteProfile(profile);
  game.RunToMenus();
  EXPECT_EQ(Game::Input().ChosenMode(), InputMode::Gamepad);
  Follow(game, kTitle, "BUTTON_PREFS", kOptions);
  for (const char* button : {"BUTTON_HELP", "BUTTON_CONTROL"}) {
    ClickItem(game, kOptions, button);
    // Lets the picture finish flipping, since a click during the flip is ignored.
    game.RunFor(1);
  }
  // Switching off must store a plain 0. Flipping the lowest bit of 5 would give 4, which still
  // reads as on.
  EXPECT_EQ(Game::Profile().options.help, 0u);
  EXPECT_EQ(Game::Profile().options.inputMode, InputMode::MouseAndKeyboard);
  EXPECT_EQ(Game::Input().ChosenMode(), InputMode::MouseAndKeyboard);
}

TEST(Options, TenLanguagesLeadBackToTheFirst) {
  TestGame game;
  OpenOptions(game);
  for (int i = 0; i < 10; ++i) {
    ClickItem(game, kOptions, "BUTTON_LANGUAGE");
    // Checked after every click, so a language without this heading is noticed.
    EXPECT_NE(TextOf(kOptions, "CONTAINER_TOP/TEXT"), "");
  }
  EXPECT_EQ(TextOf(kOptions, "BUTTON_HELP/BASIC/TEXT"), "Help");
}

TEST(Options, OnlyAYesResetsTheProgressAndTheOptionsStay) {
  TestGame game;
  OpenOptions(game, LanguageId::FR);
  // The refusal comes first because it needs progress that is still there. Both answers lead back
  // to the options, where the next round begins.
  for (const std::string_view answer : {"BUTTON_CANCEL", "BUTTON_OK"}) {
    Follow(game, kOptions, "BUTTON_PROFIL", kConfirm);
    ClickItem(game, kConfirm, answer);
    game.RunFor(1);
    EXPECT_EQ(Game::Profile().progress == ProfileProgress{}, answer == "BUTTON_OK");
  }
  Follow(game, kOptions, "BUTTON_BACK", kTitle);
  EXPECT_EQ(game.SavedProfile()->progress, ProfileProgress{});
  EXPECT_EQ(game.SavedProfile()->options.language, LanguageId::FR);
}

TEST(Options, ItsButtonsActOnceADoubleClickIsOverThoughThePageStillFadesIn) {
  TestGame game;
  game.RunToMenus();
  ClickItem(game, kTitle, "BUTTON_PREFS");
  const PageLayer& layer = Game::Gui().MainLayer();
  // Clicks count once the double click time has passed since the page appeared, which is earlier
  // than the end of its fade. The assertion after this makes sure the click falls between the two.
  ASSERT_TRUE(game.RunUntil([&] { return layer.ShownTime(kOptions) >= PageLayer::kDoubleClickTime; }, 1));
  ASSERT_FALSE(IsPageShown(kOptions)) << "it has faded in already";
  game.Click(CentreOf(kOptions, "BUTTON_BACK"));
  EXPECT_TRUE(WaitForPage(game, kTitle, 2)) << "the click was lost";
}

TEST(Options, ADoubleClickOnStartAfreshOnlyAsks) {
  TestGame game;
  OpenOptions(game);
  const Tresk::Vector2 point = CentreOf(kOptions, "BUTTON_PROFIL");
  game.DoubleClick(point);
  game.RunFor(1);
  EXPECT_NE(Game::Profile().progress, ProfileProgress{}) << "the second click answered";
  ASSERT_TRUE(IsPageShown(kConfirm));
  // The yes button lies under the same point, so the second click could have answered. The single
  // click that follows proves that the point works.
  ASSERT_TRUE(ItemOf(kConfirm, "BUTTON_OK").HitTest(point)) << "the second click did not meet the question";
  game.Click(point);
  game.RunFor(1);
  EXPECT_EQ(Game::Profile().progress, ProfileProgress{});
}

TEST(Gallery, OpensOnlyTheUnlockedArtworksAndUnloadsThemAgain) {
  TestGame game;
  OpenOptions(game);
  Follow(game, kOptions, "BUTTON_GALLERY", kGallery);
  for (int n = 1; n <= 30; ++n) {
    // Artwork n belongs to the treasure of level n, stored at index n - 1; indices 0 and 12 are
    // set.
    EXPECT_EQ(ItemOf(kGallery, "IMAGE_" + std::to_string(n) + "/PICTO_LOCK").IsVisible(), n != 1 && n != 13)
        << n;
  }
  // The same click opens the artwork and then closes it, and its texture must exist only in
  // between.
  for (const bool opens : {true, false}) {
    game.Click({0.5f, 0.45f});
    game.RunFor(0.5);
    EXPECT_EQ(static_cast<bool>(TextureAsset(Asset::kFirstGalleryPicture)), opens);
  }
  game.Drag({0.7f, 0.85f}, {0.35f, 0.85f}, 1.5);
  game.RunFor(2);
  EXPECT_EQ(TextOf(kGallery, "CONTAINER_TOP/TEXT"), "Where the Path Goes Down");
  // The second artwork is locked, so the click must not load its texture.
  game.Click({0.5f, 0.45f});
  EXPECT_FALSE(TextureAsset(Asset::kFirstGalleryPicture + 1));
}

TEST(Credits, RollToTheirEndAndLeadToTheTitleOnlyAfterTheEnding) {
  TestGame game({.step = 0.1});
  OpenOptions(game, LanguageId::ARB);
  // The order matters: the first round returns to the options, from which the second starts, while
  // the second ends on the title.
  for (const bool afterEnding : {false, true}) {
    Follow(game, kOptions, "BUTTON_CREDITS", kCredits);
    // Set once the page is already open, so the flag has to be read when the roll ends.
    Game::Campaign().creditsAfterEnding = afterEnding;
    game.RunFor(10);
    EXPECT_TRUE(IsPageShown(kCredits));
    // Arabic sets the direction to right to left. The credits switch it off while they are shown
    // and must restore it on leaving.
    EXPECT_FALSE(Tresk::TextRightToLeft);
    ASSERT_TRUE(WaitForPage(game, afterEnding ? kTitle : kOptions, 25));
    EXPECT_TRUE(Tresk::TextRightToLeft);
  }
  EXPECT_FALSE(Game::Campaign().creditsAfterEnding);
}

TEST(Credits, TheHeroesFadeInFromTheFirstFrameAndAPressHoldsTheRollForThreeSeconds) {
  TestGame game;
  OpenOptions(game);
  Game::Gui().MainLayer().ShowPage(kCredits, 0);
  const auto& figures = Game::OverUiScene().objects[Tresk::ObjectKind::GameObject];
  ASSERT_NE(figures.begin(), figures.end());
  const auto& hero = static_cast<Tresk::GameObject&>(**figures.begin());
  EXPECT_EQ(hero.GetColorScale().a, 0);
  const auto travelIn = [&](double seconds) {
    const float before = CentreOf(kCredits, "CONTAINER_TEXTS").y;
    game.RunFor(seconds);
    // Texts rise and y grows downwards, so the distance comes out positive.
    return before - CentreOf(kCredits, "CONTAINER_TEXTS").y;
  };
  game.RunFor(0.6);
  EXPECT_EQ(hero.GetColorScale().a, 1);
  // The roll moves 0.125 screen heights a second.
  EXPECT_NEAR(travelIn(2), 0.25f, 0.005f);

  MovePointer({0.5f, 0.5f});
  game.Step();
  game.Click({0.5f, 0.5f});
  EXPECT_NEAR(travelIn(2.8), 0, 0.001f);
  // The hold lasts 3 seconds and 2.8 have gone, so 0.2 of this second stand still and 0.8 roll:
  // 0.8 * 0.125 = 0.1.
  EXPECT_GT(travelIn(1), 0.08f);
}

TEST(OptionPages, AreDrawn) {
  for (const Host::Size size : {Host::Size{1280, 720}, Host::Size{960, 720}}) {
    TestGame game({.backend = Host::Backend::Real, .windowSize = size, .step = 0.1});
    const auto look = [&](const std::string& name) {
      const Picture picture = game.Screenshot();
      picture.Keep(name + "_" + std::to_string(size.width));
      return picture;
    };
    OpenOptions(game);
    ClickItem(game, kOptions, "BUTTON_MUSIC");
    game.RunFor(0.5);
    look("options");
    Follow(game, kOptions, "BUTTON_GALLERY", kGallery);
    EXPECT_LT(look("gallery").At(10, 10).b, 0.35f) << "the wall";
    game.SetStep(0.05);
    game.Click({0.5f, 0.45f});
    game.RunFor(0.5);
    EXPECT_GT(look("artwork").At(10, 10).b, 0.7f) << "the artwork's sky";
    game.Click({0.5f, 0.45f});
    game.RunFor(0.5);
    Follow(game, kGallery, "BUTTON_BACK", kOptions);
    Follow(game, kOptions, "BUTTON_CREDITS", kCredits);
    // Coarser steps bring the roll 8 seconds on in 32 frames, which matters with the real backend.
    game.SetStep(0.25);
    game.RunFor(8);
    look("credits");
  }
}

}  // namespace
}  // namespace Testing
