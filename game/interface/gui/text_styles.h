#pragma once

// TODO: read the text colours and the font metrics from the tunables.
inline void LoadTextStyles() {}
