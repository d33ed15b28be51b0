#pragma once

/// Whether the player has done, in this frame, what the last line of that dialogue teaches; for a dialogue
/// that teaches nothing, whether they have confirmed. The numbers are those of the dialogue code. The line
/// that teaches choosing a hero also selects that hero, since the paused game would not.
bool TakeTutorialAction(int level, int dialogue);
