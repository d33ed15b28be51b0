/*
 * Both answers follow from the game manager's LevelMode; a test run has markers too but does not
 * count as editing.
 */
#include "game/world/level/editing.h"

#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"

bool IsEditing() { return Game::Manager().LevelMode == PlayMode::Editor; }

bool HasMarkers() { return IsEditing() || Game::Manager().LevelMode == PlayMode::Test; }
