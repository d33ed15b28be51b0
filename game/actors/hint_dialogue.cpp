/*
 * Forwards hint numbers to the game manager as global dialogue requests.
 */
#include "game/actors/hint_dialogue.h"

#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"

void Hint::Show(int hint) { Game::Manager().RequestHintDialogue(hint, /*global=*/true); }
