/*
 * Answers the mechanisms' questions by forwarding them to the game manager and to the world's
 * player manager, so that mechanisms need not include either. Nothing is cached: each call reads
 * the current state.
 */
#include "game/actors/mechanisms/surroundings.h"

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/world/level/game_world.h"

namespace Surroundings {

bool IsInPlay() { return Game::Manager().IsPlaying(); }

bool IsPlayDisabled() { return Game::Manager().PlayDisabled(); }

PlayMode LevelMode() { return Game::Manager().LevelMode; }

bool HasKey(int key) { return Game::Manager().HasKey(key); }

bool IsStartingUp() { return Game::Manager().StartupTimer() > 0; }

CPlayer* GetHero(int index) { return Game::World().Players().GetHero(index); }

int CurrentHeroIndex() { return Game::World().Players().CurrentHeroIndex(); }

// Takes a reference, so a caller must first check the result of GetHero, which can be null.
bool IsUnderWay(const CPlayer& hero) {
  return hero.State() == PlayerState::Move || hero.State() == PlayerState::HideoutEnter ||
         hero.State() == PlayerState::HideoutLeave || hero.IsCrossing();
}

}  // namespace Surroundings
