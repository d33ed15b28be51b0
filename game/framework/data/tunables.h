#pragma once

// Short forms of CConfigScript's lookups. Names are printf formats and match in any letter case. A name that
// the configuration file lacks is a fatal data error. Read them while the game starts, not every frame.

namespace Tresk {
struct Color;
struct Vector3;
}  // namespace Tresk

[[gnu::format(printf, 1, 2)]] float Tunable(const char* format, ...);

/// Truncated toward zero; values beyond an int's range give its nearest end.
[[gnu::format(printf, 1, 2)]] int TunableInt(const char* format, ...);

/// The tunables NAME_X, NAME_Y and NAME_Z.
[[gnu::format(printf, 1, 2)]] Tresk::Vector3 TunableVector(const char* format, ...);

/// The tunables NAME_R, NAME_G and NAME_B, scaled from 0..255 to 0..1, with alpha 1.
[[gnu::format(printf, 1, 2)]] Tresk::Color TunableColor(const char* format, ...);

/// Start-up asks some readers of tunables twice; most act on the first pass only.
enum class TuningPass { First = 1, Second = 2 };
