/*
 * Decides whether a tutorial line is done by comparing two bit masks: the actions that a table
 * accepts for this level and dialogue, and the actions seen in the current frame. One shared bit
 * is enough. Nothing is kept between calls, so an action counts only if the question is asked in
 * the same frame.
 */
#include "game/interface/presentation/tutorial_actions.h"

#include <cstdint>

#include "engine/platform/input/input_state.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/game.h"
#include "game/framework/play/input_manager.h"
#include "game/world/level/game_world.h"

namespace {

enum Action : uint32_t {
  kConfirm = 1 << 0,
  kMove = 1 << 1,
  kChooseOru = 1 << 2,
  kMoveCamera = 1 << 3,
  kPressA = 1 << 4,
  kPressX = 1 << 5,
  kPressY = 1 << 6,
};

/// Any one of a mask's actions will do.
struct Lesson {
  int level = 0;
  int dialogue = 0;
  uint32_t withPad = kConfirm;
  // A row that leaves this out accepts a confirm: {1, 10, kMove} wants movement with a gamepad,
  // but a confirm without one.
  uint32_t withMouse = kConfirm;
};

constexpr Lesson kLessons[] = {
    {1, 10, kMove},   {1, 11, kPressA},         {1, 13, kChooseOru, kChooseOru},
    {1, 14, kMove},   {2, 15, kPressA},         {2, 16, kPressX},
    {2, 17, kPressY}, {2, 18, kPressY},         {3, 6, kConfirm | kMoveCamera},
    {4, 5, kPressA},  {4, 6, kConfirm | kMove}, {5, 3, kPressY},
    {6, 3, kPressA},  {6, 10, kPressX},         {8, 4, kPressY},
    {8, 5, kPressY},
};

uint32_t AwaitedActions(int level, int dialogue) {
  for (const Lesson& lesson : kLessons) {
    if (lesson.level != level || lesson.dialogue != dialogue) continue;
    return Game::Input().UsesGamepad() ? lesson.withPad : lesson.withMouse;
  }
  // A dialogue without a row teaches nothing, so confirming ends it.
  return kConfirm;
}

uint32_t ActionsOfThisFrame() {
  const CInputManager& input = Game::Input();
  const Tresk::InputState& pad = Game::Pad();
  uint32_t actions = 0;
  if (input.Confirm) actions |= kConfirm;
  if (input.Walk || input.Run) actions |= kMove;
  if (input.HeroToSelect == Hero::kOru) actions |= kChooseOru;
  if (input.FreeLook || input.CameraBack) actions |= kMoveCamera;
  if (pad.IsButtonPressed(Tresk::PadKey::A)) actions |= kPressA;
  if (pad.IsButtonPressed(Tresk::PadKey::X)) actions |= kPressX;
  if (pad.IsButtonPressed(Tresk::PadKey::Y)) actions |= kPressY;
  return actions;
}

}  // namespace

bool TakeTutorialAction(int level, int dialogue) {
  // For level 3, dialogue 6 with a gamepad the mask is 1 | 8 = 9; moving the camera alone gives 9
  // & 8 = 8, which is enough.
  const uint32_t done = AwaitedActions(level, dialogue) & ActionsOfThisFrame();
  // Tested on the masked bits, so the same input during another dialogue selects nobody here.
  if (done & kChooseOru) Game::World().Players().SelectHero(Hero::kOru);
  return done != 0;
}
