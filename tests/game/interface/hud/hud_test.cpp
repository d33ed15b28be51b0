/*
 * Drives the HUD as a player does, with clicks, drags and pad buttons, and checks both what it
 * shows and what the level makes of it. Most tests build a small room, wait for the HUD to come
 * in, act on items by name and look at the icons, texts and heroes afterwards. The opening of the
 * game's own levels is watched frame by frame, so that even a short flash of the HUD is caught.
 * The last test checks by plain numbers how a point is pinned to the bounds.
 */
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/services/fade_manager.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/hud/hud_input.h"
#include "game/interface/hud/hud_main.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "tests/support/test_level.h"
#include "tests/support/test_pages.h"

namespace {

using namespace Testing;
using PageName::kHud;
using Tresk::Vector2;

constexpr std::string_view kRoom = R"(
  #############
  #...........#
  #..F..O..H..#
  #...........#
  #.2..1..3.P.#
  #..*.....*..#
  #...........#
  #############
legend
  F statue fox
  O statue owl
  H hideout barrel
  P plate)";

int CurrentHero() { return Game::World().Players().CurrentHeroIndex(); }

void PickUp(TestLevel& level, std::string_view statue) {
  level.Click(statue);
  // Below 0 means empty hands. The 2 seconds after it give the inventory time to show the object
  // before a test measures its icon.
  ASSERT_TRUE(level.RunUntil([] { return TestLevel::CurrentHero().CarriedVariant() >= 0; }, 15));
  level.RunFor(2);
}

void UseGamepad(TestGame& game) {
  Profile profile;
  profile.options.inputMode = InputMode::Gamepad;
  game.WriteProfile(profile);
  game.PlugInPad();
}

TEST(Hud, AChosenHeroHandsTheirIconToTheOnePlayedBefore) {
  TestLevel level(kRoom);
  level.RunFor(1.5);
  EXPECT_TRUE(IsOnScreen(kHud, "ICON_PERSO_1/ICON_ORU"));
  EXPECT_TRUE(IsOnScreen(kHud, "ICON_PERSO_2/ICON_VEK"));
  const Tresk::Vector3 start = TestLevel::Hero(Hero::kAveran).Position();

  ClickItem(level, kHud, "ICON_PERSO_2/BUTTON_01");
  level.RunFor(1.5);
  EXPECT_EQ(CurrentHero(), Hero::kVek);
  EXPECT_TRUE(IsOnScreen(kHud, "ICON_PERSO_1/ICON_ORU"));
  // Only the clicked icon changes: it now stands for Averan, who was played until then, while the
  // first one still shows Oru.
  EXPECT_TRUE(IsOnScreen(kHud, "ICON_PERSO_2/ICON_AVERAN"));
  EXPECT_FALSE(IsOnScreen(kHud, "ICON_PERSO_2/ICON_VEK"));
  EXPECT_EQ(TestLevel::Hero(Hero::kAveran).Position(), start) << "the click went through to the level";

  const Vector2 head =
      TestLevel::ScreenPoint(TestLevel::CurrentHero().Position() + Tresk::Vector3{0, 1.75f, 0});
  EXPECT_NEAR(CentreOf(kHud, "POINTEUR_1").x, head.x, 0.002f);
  // The marker sits 15 units of a screen 720 high above the head. The y axis runs downwards, so
  // going up means taking 15 / 720, about 0.021, away.
  EXPECT_NEAR(CentreOf(kHud, "POINTEUR_1").y, head.y - 15.0f / 720, 0.002f);
}

TEST(Hud, AHeroWhoCannotBePlayedComesLastAndTakesNoClick) {
  constexpr float kAveranAndVek = 0x0301;
  TestLevel level(
      kRoom, {.prepare = [](TestGame& game) { game.SetTunable("Player_Ready_W01_L03", kAveranAndVek); }});
  level.RunFor(1.5);
  EXPECT_TRUE(IsOnScreen(kHud, "ICON_PERSO_1/ICON_VEK"));
  EXPECT_FALSE(IsOnScreen(kHud, "ICON_PERSO_2/ICON_ORU"));
  // The icon is hidden, but its place is still known. A click there must not choose the hero who
  // cannot be played.
  level.Click(CentreOf(kHud, "ICON_PERSO_2/BUTTON_01"));
  level.RunFor(1);
  EXPECT_EQ(CurrentHero(), Hero::kAveran);
}

/// Runs the game for that long, and says whether any frame showed a part of the icons of heroes who cannot
/// be played in the first level.
bool SwitchIconsShowWithin(TestGame& game, double seconds) {
  bool shown = false;
  (void)game.RunUntil(
      [&shown] {
        const Menu::CPage* hud = Game::Gui().MainLayer().FindPage(kHud);
        if (!hud || !hud->IsBuilt()) return false;
        for (const char* icon : {"ICON_PERSO_1", "ICON_PERSO_2"}) {
          for (const char* part : {"BUTTON_01", "ICON_AVERAN", "ICON_ORU", "ICON_VEK"})
            shown = shown || IsOnScreen(kHud, std::string(icon) + "/" + part);
        }
        // Never true, so that the game runs for the whole time and shown gathers what any frame
        // showed.
        return false;
      },
      seconds);
  return shown;
}

TEST(Hud, TheFirstLevelShowsNoOtherHeroAtItsStartNorAtARestart) {
  TestGame game;
  game.StartLevel(0, 0);
  EXPECT_FALSE(SwitchIconsShowWithin(game, 2));
  ASSERT_TRUE(game.RunUntil([&game] {
    // The condition itself clicks the dialogue away, line by line, until the level takes orders.
    if (Game::Manager().Dialogue().IsRunning()) game.Click({0.5f, 0.6f});
    return Game::Manager().OrdersAllowed() && !Game::Manager().Dialogue().IsRunning();
  }));
  EXPECT_FALSE(SwitchIconsShowWithin(game, 1));

  game.Click(CentreOf(kHud, "BUTTON_SLIDE") + Vector2{0.02f, 0});
  game.RunFor(1.1);
  ClickItem(game, kHud, "BUTTON_RESTART");
  EXPECT_FALSE(SwitchIconsShowWithin(game, 3));
}

/// How brightly the HUD shows through the screen's fade, at most, in this frame.
float HudBrightness() {
  const Menu::CPage* hud = Game::Gui().MainLayer().FindPage(kHud);
  if (!hud || !hud->IsBuilt()) return 0;
  float alpha = 0;
  for (const char* item : {"BUTTON_SLIDE", "GROUP_COLLECTIBLE", "GROUP_KEYS/CONTAINER",
                           "GROUP_INVENTORY/CONTAINER", "BUTTON_CAMERA", "POINTEUR_1"}) {
    if (IsOnScreen(kHud, item)) alpha = std::max(alpha, ItemOf(kHud, item).Node().worldColor.a);
  }
  // Of an item with alpha 0.8 under a fade of 0.25, 0.8 * 0.75 = 0.6 reaches the player. Under a
  // full fade nothing does, whatever the HUD draws.
  return alpha * (1 - Game::Fade().Main().Level());
}

/// Runs until the level's opening dialogue has been up for a second, and returns how brightly the HUD showed.
float HudBrightnessUntilTheDialogueHasBegun(TestGame& game) {
  float brightest = 0;
  double dialogueTime = 0;
  EXPECT_TRUE(game.RunUntil(
      [&] {
        brightest = std::max(brightest, HudBrightness());
        // Counts frames and takes each for 1/60 of a second, so it fits only a game that runs at
        // that step.
        if (Game::Manager().Dialogue().IsRunning()) dialogueTime += 1.0 / 60;
        return dialogueTime >= 1;
      },
      5));
  return brightest;
}

TEST(Hud, NothingOfItShowsBeforeTheOpeningDialogueOfALevelNorOfItsRestart) {
  TestGame game;
  game.StartLevel(0, 0);
  EXPECT_EQ(HudBrightnessUntilTheDialogueHasBegun(game), 0) << "the first level of a fresh profile";

  game.StartLevel(0, 7);
  ASSERT_TRUE(game.RunUntil([&game] {
    if (Game::Manager().Dialogue().IsRunning()) game.Click({0.5f, 0.6f});
    return Game::Manager().OrdersAllowed() && !Game::Manager().Dialogue().IsRunning();
  }));
  game.RunFor(1.5);
  EXPECT_GT(HudBrightness(), 0.9f) << "no HUD in play";
  game.Click(CentreOf(kHud, "BUTTON_SLIDE") + Vector2{0.02f, 0});
  game.RunFor(1.1);
  // The click is made step by step, so that the watch can begin in the very frame in which the
  // screen is fully dark. Before that the HUD of the level being left still shows through, and
  // would count as a flash.
  MovePointer(CentreOf(kHud, "BUTTON_RESTART"));
  game.Step();
  TapKey(Tresk::Key::MouseLeft);
  ASSERT_TRUE(game.RunUntil([] { return Game::Fade().Main().Level() == 1; }, 1));
  EXPECT_EQ(HudBrightnessUntilTheDialogueHasBegun(game), 0) << "the eighth level after a restart";
}

TEST(Hud, LockedPartsStayHiddenAndTheLevelStillTakesClicks) {
  TestLevel level(kRoom, {.drawn = true, .prepare = [](TestGame& game) {
                            // In this level a value of 4 keeps the part hidden, while the 3 of the
                            // collectibles already shows their counter.
                            game.SetTunable("HUD_Unlocking_Keyring", 4);
                            game.SetTunable("HUD_Unlocking_Inventory", 4);
                            game.SetTunable("HUD_Unlocking_Camera", 4);
                            game.SetTunable("HUD_Unlocking_Collectibles", 3);
                          }});
  level.RunFor(1.5);
  EXPECT_FALSE(IsOnScreen(kHud, "GROUP_KEYS/CONTAINER"));
  EXPECT_FALSE(IsOnScreen(kHud, "GROUP_INVENTORY/CONTAINER"));
  EXPECT_FALSE(IsOnScreen(kHud, "BUTTON_CAMERA"));
  EXPECT_TRUE(IsOnScreen(kHud, "GROUP_COLLECTIBLE"));

  EXPECT_TRUE(TextOf(kHud, "GROUP_COLLECTIBLE/TEXT").starts_with("0/"));
  level.ClickGround(level.Spot("*"));
  EXPECT_TRUE(level.RunUntil([] { return TextOf(kHud, "GROUP_COLLECTIBLE/TEXT").starts_with("1/"); }, 10));
}

TEST(Hud, AnObjectIsDraggedOntoAnotherHeroWhoSwapsTheirs) {
  TestLevel level(kRoom, {.firstHero = Hero::kVek, .drawn = true});
  // A step of 0.1 seconds: the wait of 0.2 for the drop point further down is then about two
  // frames.
  level.SetStep(0.1);
  PickUp(level, "O");
  // With Vek played first, this icon is Averan's. Vek keeps the owl, and Averan goes for the fox.
  ClickItem(level, kHud, "ICON_PERSO_1/BUTTON_01");
  level.RunFor(1.5);
  PickUp(level, "F");
  const Vector2 home = CentreOf(kHud, "ICON_INVENTORY_CONTENT");
  level.Screenshot().Keep("hud_play");

  MovePointer(home);
  level.Step();
  SetKey(Tresk::Key::MouseLeft, true);
  level.RunFor(0.3);
  const Vector2 vek =
      TestLevel::ScreenPoint(TestLevel::Hero(Hero::kVek).Position() + Tresk::Vector3{0, 0.5f, 0});
  MovePointer(vek);
  level.RunFor(1);
  EXPECT_TRUE(IsOnScreen(kHud, "GROUP_BUBBLE_1"));
  EXPECT_FALSE(IsOnScreen(kHud, "GROUP_BUBBLE_2"));
  // Over a hero who can take it the dragged object is drawn in full, while the rest of the HUD is
  // dimmed to a third.
  EXPECT_EQ(ItemOf(kHud, "ICON_INVENTORY_CONTENT").Alpha(), 1) << "the hero is a target";
  EXPECT_FLOAT_EQ(ItemOf(kHud, "GROUP_COLLECTIBLE").Alpha(), 0.333f);
  level.Screenshot().Keep("hud_drag");

  SetKey(Tresk::Key::MouseLeft, false);
  // The drop point is there for one frame only, so the wait has to stop in that frame. One step
  // later it is gone and the icon is back in its box.
  ASSERT_TRUE(level.RunUntil([] { return HudDropPoint().has_value(); }, 0.2));
  EXPECT_LT(Length(*HudDropPoint() - vek), 0.003f);
  level.Step();
  EXPECT_FALSE(HudDropPoint());
  EXPECT_LT(Length(CentreOf(kHud, "ICON_INVENTORY_CONTENT") - home), 1e-4f);

  constexpr int kFox = 0, kOwl = 2;
  // Vek now holds the fox that was dropped on him, and Averan the owl that he had before.
  ASSERT_TRUE(level.RunUntil([] { return TestLevel::Hero(Hero::kVek).CarriedVariant() == kFox; }, 15));
  EXPECT_EQ(TestLevel::Hero(Hero::kAveran).CarriedVariant(), kOwl);
  level.RunFor(0.5);
  EXPECT_TRUE(IsOnScreen(kHud, "GROUP_BUBBLE_1"));
  level.RunFor(0.7);
  // The bubble outlasts the swap for a while: it is still there after 0.5 seconds and gone after
  // 1.2.
  EXPECT_FALSE(IsOnScreen(kHud, "GROUP_BUBBLE_1"));
}

TEST(Hud, AClickOnTheObjectIsNoDragButADragPutsItOnAPlate) {
  TestLevel level(kRoom);
  PickUp(level, "O");
  MovePointer(CentreOf(kHud, "ICON_INVENTORY_CONTENT"));
  level.Step();
  // Pressed and released on the spot, without a move, which must not give a drop point.
  TapKey(Tresk::Key::MouseLeft);
  EXPECT_FALSE(level.RunUntil([] { return HudDropPoint().has_value(); }, 0.5));

  MovePointer(CentreOf(kHud, "ICON_INVENTORY_CONTENT"));
  SetKey(Tresk::Key::MouseLeft, true);
  level.RunFor(0.2);
  MovePointer(level.ScreenPoint("P"));
  level.RunFor(0.1);
  SetKey(Tresk::Key::MouseLeft, false);
  ASSERT_TRUE(level.RunUntil([] { return TestLevel::CurrentHero().CarriedVariant() < 0; }, 15));
  level.Step(2);
  EXPECT_FALSE(IsOnScreen(kHud, "ICON_INVENTORY_CONTENT"));
}

/// Presses on `from`, and moves on towards `to` after `wait` seconds, over a quarter of a second: as a person
/// does, the first move may come before the game has seen the press.
void PressAndDrag(TestGame& game, const Vector2& from, const Vector2& to, double wait) {
  MovePointer(from);
  game.Step();
  SetKey(Tresk::Key::MouseLeft, true);
  // With a wait of 0 no frame runs here, and the game sees the press and the first move together.
  game.RunFor(wait);
  // 15 frames of 1/60 of a second make the quarter of a second. The last one puts the pointer
  // exactly on the target before the button is released.
  for (int i = 1; i <= 15; ++i) {
    MovePointer(Lerp(from, to, static_cast<float>(i) / 15));
    game.Step();
  }
  SetKey(Tresk::Key::MouseLeft, false);
}

TEST(Hud, AnObjectDraggedOutOfItsBoxAtOnceIsCarriedAsWhenItWasHeldFirst) {
  // No frame, one frame and a long hold between the press and the first move.
  for (const double wait : {0.0, 1.0 / 60, 0.3}) {
    SCOPED_TRACE(wait);
    TestLevel level(kRoom);
    PickUp(level, "O");
    PressAndDrag(level, CentreOf(kHud, "ICON_INVENTORY_CONTENT"), level.ScreenPoint("P"), wait);
    EXPECT_TRUE(level.RunUntil([] { return HudDropPoint().has_value(); }, 0.1)) << "the object stayed";
    EXPECT_TRUE(level.RunUntil([] { return TestLevel::CurrentHero().CarriedVariant() < 0; }, 15));
    // Empty hands alone would not tell where the owl went, so its place is compared with that of
    // the plate.
    EXPECT_LT(Length(level.Position("O") - level.Spot("P")), 0.5f) << "the owl is not on the plate";
  }
}

TEST(Hud, FreeLookPinsTheHerosIndicatorWhoseButtonEndsIt) {
  TestLevel level(R"(
    ##################################
    #................................#
    #................................#
    #.......1........................#
    #.2.3............................#
    #................................#
    ##################################)",
                  {.drawn = true});
  level.SetStep(0.1);
  level.RunFor(1.2);
  ClickItem(level, kHud, "BUTTON_CAMERA");
  level.RunFor(0.8);
  ASSERT_EQ(Game::Manager().State(), InLevelState::FreeLook);
  // Pulls the view along the room, which is wider than the screen, until the hero lies beyond its
  // left edge.
  level.Drag({0.9f, 0.5f}, {0.2f, 0.4f});
  // The face stops at 0.12 of the screen's height from the edge. As a fraction of the width that
  // is 0.12 * 720 / 1280 = 0.0675.
  EXPECT_NEAR(CentreOf(kHud, "ICON_PLAYER1").x, 0.12f * 720 / 1280, 0.001f);
  // The arrow is on the outer side of the face, towards the hero.
  EXPECT_LT(CentreOf(kHud, "INDIC_POINTEUR_1").x, CentreOf(kHud, "ICON_PLAYER1").x);
  EXPECT_FALSE(IsOnScreen(kHud, "GROUP_COLLECTIBLE"));
  level.Screenshot().Keep("hud_free_look");

  // Only the face leads back: the screen's edge beside it, or a hero's portrait, does not.
  for (const Vector2 point : {Vector2{0.005f, CentreOf(kHud, "ICON_PLAYER1").y}, Vector2{0.5f, 0.995f},
                              CentreOf(kHud, "ICON_PERSO_1/BUTTON_01")}) {
    level.Click(point);
    level.Step(3);
    EXPECT_EQ(Game::Manager().State(), InLevelState::FreeLook) << point.x << ", " << point.y;
  }
  ClickItem(level, kHud, "BUTTON_PLAYER_1");
  level.Step(3);
  EXPECT_EQ(Game::Manager().State(), InLevelState::Play);
  EXPECT_FALSE(IsOnScreen(kHud, "ICON_PLAYER1"));
}

TEST(Hud, AClickOnAGuardsBubbleSendsTheBirdForHisKey) {
  TestLevel level(R"(
    #############
    #...........#
    #...H...G...#
    #...3.......#
    #.1.2.......#
    #############
  legend
    H hideout barrel
    G guard face=east key=blue)",
                  {.firstHero = Hero::kVek, .drawn = true});
  level.SetStep(0.1);
  level.Click("H");
  ASSERT_TRUE(level.RunUntil([] { return TestLevel::CurrentHero().State() == PlayerState::Hidden; }, 10));
  level.RunFor(1.2);
  // For a hidden hero the face replaces the marker over the head.
  EXPECT_TRUE(IsOnScreen(kHud, "ICON_PLAYER1"));
  EXPECT_FALSE(IsOnScreen(kHud, "POINTEUR_1"));
  // Two names that differ by one letter: ICON_KEY_3 is in the guard's bubble, and ICON_KEYS_3
  // shows up once the key has been won.
  EXPECT_TRUE(IsOnScreen(kHud, "ICON_KEY_3"));
  EXPECT_FALSE(IsOnScreen(kHud, "ICON_KEYS_3"));
  level.Screenshot().Keep("hud_key_bubble");

  ClickItem(level, kHud, "BUBBLE_ENEMY_KEY");
  // Keys count from 0 and their icons from 1, so the blue key is 2 here and 3 in the names.
  ASSERT_TRUE(level.RunUntil([] { return Game::Manager().HasKey(2); }, 20));
  level.RunFor(1.2);
  EXPECT_TRUE(IsOnScreen(kHud, "ICON_KEYS_3"));
  EXPECT_FALSE(IsOnScreen(kHud, "BUBBLE_ENEMY_KEY"));
}

TEST(Hud, TheGamepadGetsHintsAndBumpers) {
  TestLevel level(R"(
    #########
    #.......#
    #...F...#
    #...1...#
    #.......#
    #2.....3#
    #########
  legend
    1 hero face=north
    F statue frog shift=0,2)",
                  {.drawn = true, .prepare = UseGamepad});
  level.SetStep(0.1);
  level.RunFor(1.2);
  // The hero starts facing the statue, so the hint is there without a step.
  EXPECT_EQ(TextOf(kHud, "CONTAINER_DOWN/TEXT"), "Take");
  EXPECT_TRUE(IsOnScreen(kHud, "ICON_PERSO_2_WIIU/BUTTON_PC_RB"));
  EXPECT_FALSE(IsOnScreen(kHud, "ICON_PERSO_2"));
  EXPECT_FALSE(IsOnScreen(kHud, "BUTTON_CAMERA"));
  level.Screenshot().Keep("hud_gamepad");

  level.PressPadButton(Tresk::PadKey::Y);
  // Variant 1 is the frog, as 0 is the fox and 2 the owl.
  ASSERT_TRUE(level.RunUntil([] { return TestLevel::CurrentHero().CarriedVariant() == 1; }, 10));
  level.RunFor(2);
  level.PressPadButton(Tresk::PadKey::RightShoulder);
  EXPECT_EQ(CurrentHero(), Hero::kVek);

  // Stick 1 is not the one that walks the hero, which is 0. Pushing it changes the hint from
  // taking to going back.
  level.SetStick(1, {1, 0});
  level.RunFor(0.5);
  EXPECT_EQ(TextOf(kHud, "CONTAINER_DOWN/TEXT"), "Back");
  EXPECT_EQ(ItemOf(kHud, "CONTAINER_DOWN/TEXT").Alpha(), 1);
}

TEST(Hud, FollowsAChosenPadThatComesAndGoes) {
  TestLevel level(kRoom, {.drawn = true, .prepare = [](TestGame& game) {
                            game.WriteProfile({.options = {.inputMode = InputMode::Gamepad}, .progress = {}});
                          }});
  // Asks for one set of buttons and for the absence of the other, so that a HUD that shows both at
  // once fails either way.
  const auto showsPadButtons = [] {
    return IsOnScreen(kHud, "ICON_PERSO_2_WIIU/BUTTON_PC_RB") && IsOnScreen(kHud, "BUTTON_PC_LB") &&
           !IsOnScreen(kHud, "ICON_PERSO_2");
  };
  const auto showsMouseButtons = [] {
    return IsOnScreen(kHud, "ICON_PERSO_2/BUTTON_01") && !IsOnScreen(kHud, "ICON_PERSO_2_WIIU") &&
           !IsOnScreen(kHud, "BUTTON_PC_LB");
  };
  level.RunFor(1.5);
  // The profile chooses the pad, but the mouse's buttons show for as long as none is plugged in.
  EXPECT_TRUE(showsMouseButtons()) << "without a pad";
  level.PlugInPad();
  level.RunFor(1.5);
  EXPECT_TRUE(showsPadButtons()) << "once it is plugged in";
  level.Screenshot().Keep("hud_pad_plugged_in");
  ScriptedDevices().ConnectPad(0, false);
  level.RunFor(1.5);
  EXPECT_TRUE(showsMouseButtons()) << "once it is gone";
  level.Screenshot().Keep("hud_pad_gone");
}

TEST(Hud, TheGamepadsHintNamesWhatLiesAhead) {
  const std::pair<const char*, HintedAction> cases[] = {{"hideout barrel", HintedAction::Hide},
                                                        {"lever", HintedAction::Activate},
                                                        {"chest red", HintedAction::OpenChest},
                                                        {"plate", HintedAction::None}};
  for (const auto& [thing, action] : cases) {
    // The map ends in an unfinished legend line, which the thing completes, as in T hideout
    // barrel. It therefore has to stay the last line.
    TestLevel level(std::string(R"(
      #########
      #.......#
      #...T...#
      #...1...#
      #.......#
      #2.....3#
      #########
    legend
      1 hero face=north
      T )") + thing,
                    {.prepare = UseGamepad});
    level.RunFor(0.5);
    // The plate is there for contrast: the hero faces it just as closely, but it offers no action.
    EXPECT_EQ(CHUDMain::Widgets()->actionHint.Action(), action) << thing;
  }
}

TEST(Hud, APointOutsideTheBoundsIsPinnedOnTheLineToTheirCentre) {
  const HudRect bounds{{0.25f, 0.125f}, {0.75f, 0.875f}};
  // On the edge counts as inside, and the point comes back unchanged.
  EXPECT_EQ(PinInside(bounds, {0.25f, 0.3f}), (Vector2{0.25f, 0.3f}));
  // From the centre (0.5, 0.5) the point lies at (1, 0.5). The width allows 0.25 / 1 of that and
  // the height 0.375 / 0.5, and the smaller share wins: (0.5 + 0.25, 0.5 + 0.125).
  EXPECT_EQ(PinInside(bounds, {1.5f, 1.0f}), (Vector2{0.75f, 0.625f}));
  // Here the height decides: of the way (-0.25, -0.75) it allows 0.375 / 0.75, a half, which leads
  // to (0.375, 0.125).
  EXPECT_EQ(PinInside(bounds, {0.25f, -0.25f}), (Vector2{0.375f, 0.125f}));
}

}  // namespace
