/*
 * Keeps the live options and progress beside an encoded image of them, through which loading and
 * saving pass. Loading decodes the image into the profile, and saving encodes the profile into it
 * first. Reading does not put the options into effect: that takes ApplyOptions, which
 * CommitOptions also calls.
 */
#include "game/framework/progress/profile_manager.h"

#include <bit>

#include "engine/platform/save_folder.h"
#include "game/framework/game.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/interface/text/text_manager.h"

namespace {

int CountBits(const ProfileProgress& progress, uint32_t mask) {
  int count = 0;
  for (const uint32_t objectives : progress.objectives) count += std::popcount(objectives & mask);
  return count;
}

}  // namespace

CProfileManager::CProfileManager() : CManagerBase(UpdatePriority::Logic) {
  options.language = SystemLanguage();
  // Fills the image with the defaults, so that a first read without a file decodes to them.
  image_ = EncodeProfile(*this);
}

void CProfileManager::ReadProfile() {
  Tresk::LoadSaveFile(image_);
  static_cast<Profile&>(*this) = DecodeProfile(image_);
  changed = false;
}

bool CProfileManager::Save() {
  image_ = EncodeProfile(*this);
  const bool saved = Tresk::StoreSaveFile(image_);
  // Set from the outcome, so a failed save stays pending.
  changed = !saved;
  return saved;
}

void CProfileManager::ApplyOptions() {
  Game::Text().SetLanguage(options.language);
  CampaignState& campaign = Game::Campaign();
  for (VolumeFactors& volume : campaign.soundVolumes) volume.option = options.sound ? 1.0f : 0.0f;
  campaign.musicVolume.option = options.music ? 1.0f : 0.0f;
  // Any stored mode but mouse and keyboard selects the gamepad, while the option itself keeps its
  // value.
  Game::Input().ChooseMode(options.UsesGamepad() ? InputMode::Gamepad : InputMode::MouseAndKeyboard);
}

void CProfileManager::CommitOptions() {
  changed = true;
  ApplyOptions();
}

int CProfileManager::CountProgressBits() const { return CountBits(progress, Objective::kCompassMarks); }

int CProfileManager::CountFlaggedLevels() const { return CountBits(progress, Objective::kBonusFound); }
