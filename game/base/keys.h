#pragma once

/// The number of keys that a level can hold; they are numbered from 0.
inline constexpr int kKeyCount = 4;
