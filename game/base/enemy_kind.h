#pragma once

#include <cstdint>

/// Level files store these numbers.
enum class EnemyKind : int32_t { Pirate, RedScarf, Soldier, Henchman };
enum class EnemySize : int32_t { Small, Big };

inline constexpr int kEnemyKindCount = 4;
inline constexpr int kEnemySizeCount = 2;
