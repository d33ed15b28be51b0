/*
 * Holds what the level's elements share: their memory pool, their selection colour, the editor's
 * view filter and a display name that is built on first use and kept until the number changes.
 */
#include "game/world/elements/section_element.h"

#include "engine/core/text_format.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"

Tresk::ContainerAllocator& LevelPool() { return Game::World().Level().Pool().Heap(); }

const std::string& CSectionElement::GetName() const {
  if (!name_.empty()) return name_;
  name_ = number_ >= 0 ? NameStem() : std::string(GetTypeName());
  if (number_ >= 0) {
    char suffix[16];
    // Pads to three digits and lets longer numbers run on: 7 gives .007, 1234 gives .1234.
    Tresk::FormatString(suffix, ".%03d", number_);
    name_ += suffix;
  }
  return name_;
}

void CSectionElement::SetNumber(int number) {
  if (number != number_) name_.clear();
  number_ = number;
}

Tresk::Color CSectionElement::SelectionHighlight() const {
  constexpr Tresk::Color kHighlight{0.25f, 0.25f, 0.25f, 0};
  return selected_ ? kHighlight : Tresk::Color::Transparent;
}

bool CSectionElement::IsShownForEditing(ViewMode mode, uint32_t flag) {
  return mode != ViewMode::Play && (Game::World().LevelViewFlags & flag) != 0;
}
