#pragma once

// The kinds of item that pages work with.

#include "game/interface/menu/item_button.h"
#include "game/interface/menu/item_nine_grid.h"
#include "game/interface/menu/item_text.h"
