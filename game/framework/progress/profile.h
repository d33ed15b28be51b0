#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/base/input_mode.h"
#include "game/framework/progress/campaign_sequence.h"

/// The bits of a level's word in ProfileProgress::objectives. They are only ever added.
namespace Objective {
inline constexpr uint32_t kDefeatsWithinPar = 1u << 0;
inline constexpr uint32_t kTimeWithinPar = 1u << 1;
inline constexpr uint32_t kAllCollectibles = 1u << 2;
inline constexpr uint32_t kBonusFound = 1u << 3;
inline constexpr uint32_t kCompassMarks = kDefeatsWithinPar | kTimeWithinPar | kAllCollectibles;
inline constexpr uint32_t kAll = kCompassMarks | kBonusFound;
}  // namespace Objective

/// A stored word whose every value but 0 means on. It is kept as it is, so that saving changes no option.
using OptionWord = uint32_t;

/// Each is kept as stored, so not necessarily one of the values that the game writes; only the language is
/// always one of kSupportedLanguages.
struct ProfileOptions {
  OptionWord sound = 1;
  OptionWord music = 1;
  /// Guards show their routes.
  OptionWord help = 1;
  InputMode inputMode = InputMode::MouseAndKeyboard;
  LanguageId language = LanguageId::ENG;
  OptionWord controlsChosen = 0;

  bool UsesGamepad() const { return inputMode != InputMode::MouseAndKeyboard; }
  bool operator==(const ProfileOptions&) const = default;
};

/// Assign `{}` to start the campaign afresh.
struct ProfileProgress {
  /// Stored, and otherwise unused.
  int32_t marker = 1;
  /// By LevelIndex.
  std::array<uint32_t, kLevelCount> objectives = {};
  std::array<uint32_t, kLevelCount> bestScores = {};
  /// Index into kCampaignSteps.
  int32_t furthestStep = 0;

  bool operator==(const ProfileProgress&) const = default;
};

/// What "Save.dat" holds: see docs/formats/profile.md.
struct Profile {
  ProfileOptions options;
  int32_t reserved = 0;
  ProfileProgress progress;

  bool operator==(const Profile&) const = default;
};

inline constexpr size_t kProfileFileSize = 284;
using ProfileImage = std::array<uint8_t, kProfileFileSize>;

ProfileImage EncodeProfile(const Profile& profile);
/// Takes every value as it is, except that an unsupported language is English and the furthest step is made
/// one from which play can resume.
Profile DecodeProfile(const ProfileImage& image);
