#pragma once

/// The dialogues with which heroes explain why something cannot be done.
namespace Hint {

inline constexpr int kPartialRoute = 1;
inline constexpr int kStatueExchangeRefused = 2;
inline constexpr int kSwitchDisabled = 3;
inline constexpr int kSwitchAlreadyPressed = 4;
inline constexpr int kSunTriggerDisabled = 5;
inline constexpr int kSunTriggerWrongHero = 6;
inline constexpr int kSunTriggerSpent = 7;
inline constexpr int kLeverDisabled = 8;
inline constexpr int kChestAlreadyOpen = 9;
inline constexpr int kKeyholeDisabled = 11;
/// Plus the number of the key.
inline constexpr int kMissingKey = 12;
inline constexpr int kKeyholeAlreadyOpen = 16;
inline constexpr int kStandDisabled = 17;
/// Plus the variant of the stand.
inline constexpr int kWrongStatue = 18;
inline constexpr int kClueClosed = 22;
inline constexpr int kClueNeedsDeciphering = 23;
/// Plus the symbol, which counts from 1.
inline constexpr int kClueSymbol = 23;
inline constexpr int kHideoutRefusedInCostume = 39;
inline constexpr int kNoRouteToHero = 40;
inline constexpr int kSunTriggerAsleep = 41;
inline constexpr int kHideoutOccupied = 42;

/// Asks the game manager for one of the dialogues above.
void Show(int hint);

}  // namespace Hint
