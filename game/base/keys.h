#pragma once

/// The number of keys that a level can hold; they are numbered from 0.
inline constexpr int kKeyCount = 4;
/// The key of a guard who carries none, and of a search that found none.
inline constexpr int kNoLevelKey = -1;
