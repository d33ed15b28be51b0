#pragma once

#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"

/// Whether the level is being edited, and not played.
inline bool IsEditing() { return Game::Manager().LevelMode == PlayMode::Editor; }

/// Whether elements that play leaves unseen have their markers.
inline bool HasMarkers() { return IsEditing() || Game::Manager().LevelMode == PlayMode::Test; }
