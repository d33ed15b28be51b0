/*
 * Turns a seed into a stream of input that is let out one action per poll of the scripted devices.
 * The constructor hooks OnPoll into them; when the queue is empty, PlanGesture draws a new
 * gesture, whose parts Then and Pause append as closures and empty polls. Points are chosen at
 * planning time, so a thing may have moved by the time it is clicked. Frame steps, key presses and
 * the start of a disturbance skip the queue and act while planning. Pulling the pad in
 * PlugOrPullPad stops the queue until PlayOn.
 */
#include "tests/play/random_player.h"

#include <algorithm>

#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/view/projection.h"
#include "game/interface/gui/gui_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "tests/play/solver/aim.h"
#include "tests/support/test_pages.h"

namespace Testing {
namespace {

using Tresk::KeyIndex;
using Tresk::Vector2;
using Tresk::Vector3;
namespace Key = Tresk::Key;
namespace PadKey = Tresk::PadKey;

// Repeated entries are drawn more often: 0.1 and 0.25 each come up twice in 12. A step of 0 gives
// frames in which no time passes.
constexpr double kSteps[] = {0,    0.0001, 1.0 / 144, 1.0 / 60, 1.0 / 30, 0.05,
                             0.07, 0.1,    0.1,       0.17,     0.25,     0.25};
constexpr KeyIndex kLikelyKeys[] = {Key::Escape, Key::Space, Key::Enter, Key::MouseRight, Key::F1};
constexpr KeyIndex kLikelyButtons[] = {PadKey::A, PadKey::A, PadKey::A, PadKey::B, PadKey::X, PadKey::Y};
constexpr Host::Size kWindowSizes[] = {{1280, 720}, {1280, 720}, {1024, 768}, {1920, 600}, {300, 500}};
constexpr float kFullDeflection = 32767;

bool IsInLevel() { return Game::Flow().IsActive(FlowState::InGame); }

// Covers the whole range of codes, mouse buttons included, since PressKey may leave any of them
// held. After pulling the pad the caller passes false, or this would plug it back in.
void LetGo(bool plugsPadIn = true) {
  for (KeyIndex key = Key::Escape; key <= Key::Mouse5; ++key) SetKey(key, false);
  if (plugsPadIn) ScriptedDevices().ConnectPad(0, true);
  ScriptedDevices().SetFocus(true);
}

std::vector<Vector3> ThingsInView() {
  std::vector<Vector3> places;
  for (const auto& hero : Game::World().Players().Heroes()) places.push_back(hero->Position());
  for (const CMechanism* mechanism : Game::World().Section().Mechanisms())
    places.push_back(mechanism->GetPosition());
  for (const CEnemySpawn* guard : Game::World().Section().EnemySpawns()) places.push_back(guard->Position());
  std::erase_if(places, [](const Vector3& place) { return !IsInView(place); });
  return places;
}

}  // namespace

RandomPlayer::RandomPlayer(TestGame& game, uint32_t seed, bool pullsThePad)
    : game_(game), random_(seed), pullsThePad_(pullsThePad) {
  game.Start();
  LetGo();
  // Hooked in last, so that polls during Start meet no gesture.
  ScriptedDevices().onPoll = [this] { OnPoll(); };
}

RandomPlayer::~RandomPlayer() {
  // The hook captures `this`, so it must go before the object does. Gestures still queued are
  // dropped, and LetGo releases what they would have released.
  ScriptedDevices().onPoll = nullptr;
  LetGo();
}

void RandomPlayer::OnPoll() {
  // The title page's quit button would cut every later video short.
  Tresk::GraphicGlobals::quitRequested = false;
  if (resting_) return;
  while (gesture_.empty()) PlanGesture();
  // The action runs while still in the queue, so it must not clear it.
  gesture_.front()();
  gesture_.pop_front();
}

void RandomPlayer::PlanGesture() {
  // Comparing this with OneIn(8) by != flips the choice one time in eight, so the device that is
  // not in use gets some input too.
  const bool prefersPad = Game::Input().ChosenMode() == InputMode::Gamepad;
  if (OneIn(4)) ChangeStep();
  if (OneIn(60)) Disturb();
  if (OneIn(12)) PressKey();
  if (pullsThePad_ && IsInLevel() && OneIn(40)) {
    PlugOrPullPad();
  } else if (prefersPad != OneIn(8)) {
    OneIn(2) ? PushStick() : PressPadButton();
  } else {
    OneIn(4) ? Drag() : Click();
  }
  Pause(Below(OneIn(3) ? 30 : 3));
}

void RandomPlayer::Click() {
  const Vector2 point = AnyPoint();
  Then([point] { MovePointer(point), TapKey(Key::MouseLeft); });
  Pause(1);
}

void RandomPlayer::Drag() {
  const bool fromInventory = IsInLevel() && OneIn(2);
  const Vector2 from = fromInventory ? CentreOf(PageName::kHud, "ICON_INVENTORY_CONTENT") : AnyPoint();
  const Vector2 to = AnyPoint();
  Then([from] { MovePointer(from), SetKey(Key::MouseLeft, true); });
  Pause(Below(5));
  const int moves = 1 + Below(8);
  for (int i = 1; i <= moves; ++i) {
    // The captures are copies, as the closure outlives the loop. With 4 moves the pointer goes
    // 0.25, 0.5, 0.75 and 1 of the way, so the last lands on `to`.
    Then([=] { MovePointer(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves))); });
  }
  if (!OneIn(10)) Then([] { SetKey(Key::MouseLeft, false); });
}

void RandomPlayer::PressKey() {
  const auto key =
      OneIn(2) ? kLikelyKeys[Below(std::size(kLikelyKeys))] : static_cast<KeyIndex>(1 + Below(Key::Mouse5));
  OneIn(8) ? SetKey(key, true) : TapKey(key);
}

void RandomPlayer::PressPadButton() {
  const auto button = OneIn(2) ? kLikelyButtons[Below(std::size(kLikelyButtons))]
                               : static_cast<KeyIndex>(Below(PadKey::Count));
  Then([button] { SetPadKey(button, true); });
  // Press and release are separate actions, so even a pause of 0 leaves them in different polls.
  Pause(Below(4));
  Then([button] { SetPadKey(button, false); });
}

void RandomPlayer::PushStick() {
  const size_t stick = OneIn(6);
  const Vector2 towards = AnyPoint() - Vector2{0.5f, 0.5f};
  // Scales the direction to the wanted length; the lower bound avoids a division by zero. A full
  // push along {0.3, 0.4}, of length 0.5, gives a raw 19660, -26213, with y negated because screen
  // y grows downwards.
  const float push = (OneIn(3) ? Fraction() : 1) * kFullDeflection / std::max(Length(towards), 0.01f);
  const Host::Point raw{static_cast<int>(towards.x * push), static_cast<int>(-towards.y * push)};
  Then([=] { ScriptedDevices().SetPadStick(0, stick, raw); });
  Pause(Below(20));
  // Stick 1 is always centred again, while stick 0 stays pushed two times in three, into the
  // gestures that follow.
  if (stick == 1 || !OneIn(3)) Then([=] { ScriptedDevices().SetPadStick(0, stick, {}); });
}

void RandomPlayer::ChangeStep() { game_.SetStep(kSteps[Below(std::size(kSteps))]); }

void RandomPlayer::Disturb() {
  ScriptedDevices().TurnWheel(Below(7) - 3);
  if (OneIn(3))
    Tresk::GraphicGlobals::device->window->SetClientSize(kWindowSizes[Below(std::size(kWindowSizes))]);
  // The LetGo queued below undoes either one. It comes ahead of the click or push that the same
  // PlanGesture adds, and resting_ stays unset.
  OneIn(2) ? ScriptedDevices().SetFocus(false) : ScriptedDevices().ConnectPad(0, false);
  Pause(Below(6));
  Then([] { LetGo(); });
}

void RandomPlayer::PlugOrPullPad() {
  if (OneIn(2)) {
    // Long enough, often, to hold the hero against a wall.
    const Vector2 towards = Vector2{Fraction(), Fraction()} - Vector2{0.5f, 0.5f};
    const float push = kFullDeflection / std::max(Length(towards), 0.01f);
    Then([=] {
      ScriptedDevices().SetPadStick(0, 0,
                                    {static_cast<int>(towards.x * push), static_cast<int>(towards.y * push)});
    });
    Pause(Below(60));
  }
  // Whether the pad is in is asked when the action runs, not when it is planned: Disturb may have
  // pulled it in the same plan, with the LetGo that restores it still queued.
  Then([this] {
    if (!ScriptedDevices().IsPadConnected(0)) return ScriptedDevices().ConnectPad(0, true);
    ScriptedDevices().ConnectPad(0, false);
    LetGo(/*plugsPadIn=*/false);
    resting_ = true;
  });
}

Vector2 RandomPlayer::AnyPoint() {
  // A little of this lies outside the window.
  if (OneIn(4)) return Vector2{Fraction(), Fraction()} * 1.1f - Vector2{0.05f, 0.05f};
  return IsInLevel() && !OneIn(4) ? PointInLevel() : PointOnPage();
}

Vector2 RandomPlayer::PointOnPage() {
  // The random point keeps the list from being empty, so Below has no zero limit even on a page
  // without buttons.
  std::vector<Vector2> points = {{Fraction(), Fraction()}};
  if (const Menu::CPage* page = Game::Gui().MainLayer().GetTopPage()) {
    for (const auto& item : page->Items()) {
      const Vector2 centre = item->GetScreenCentre();
      // x may be slightly negative because 0.01 is added to it afterwards: -0.005 becomes 0.005.
      const bool onScreen = centre.x > -0.01f && centre.x < 1 && centre.y > 0 && centre.y < 1;
      if (item->Kind() == ItemKind::Button && item->TakesInput() && onScreen)
        points.push_back(centre + Vector2{0.01f, 0});
    }
  }
  return points[Below(points.size())];
}

Vector2 RandomPlayer::PointInLevel() {
  const std::vector<Vector3> places = ThingsInView();
  if (places.empty()) return {Fraction(), Fraction()};
  const Vector3 place = places[Below(places.size())];
  // Aims up to half a unit above the thing's position, and at the corner 0,0 if that point has no
  // projection.
  return ProjectWorldToScreen(Game::View(), place + Vector3{0, Fraction() / 2, 0}).value_or(Vector2{});
}

}  // namespace Testing
