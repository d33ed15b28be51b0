// How CFlowManager moves through the campaign.
#include <algorithm>

#include "engine/core/memory/heap_memory_pool.h"
#include "engine/core/memory/module_pools.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/game.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/gui/page_names.h"
#include "game/interface/presentation/video_playback.h"

void CFlowManager::TidyGraphicsPool() { Tresk::Pools::graphic.Heap().RebuildFreeLists(); }

void CFlowManager::ContinueCampaign() {
  CampaignState& campaign = Game::Campaign();
  // The saved step is clamped because StartCurrentStep indexes kCampaignSteps with it and has no
  // check of its own. Step 0 starts at once; a later step opens the map first.
  campaign.step = std::clamp(Game::Profile().progress.furthestStep, 0, kLastCampaignStep);
  if (campaign.step == 0) {
    StartCurrentStep();
  } else {
    campaign.RefreshStepRegion();
    Game::Gui().MainLayer().ShowPage(PageName::kMap, kPageFadeTime);
  }
}

void CFlowManager::AdvanceCampaign() {
  // From the game state, ExitLevel tidies the pool on the way out, so it is done here only for the
  // other states.
  if (currentState_ != FlowState::InGame) TidyGraphicsPool();
  CampaignState& campaign = Game::Campaign();
  // The step is pinned at the last one, so that kCampaignSteps is not indexed past it, and the
  // ending is requested instead of another step.
  if (campaign.step >= kLastCampaignStep) {
    campaign.step = kLastCampaignStep;
    campaign.regionChangePending = false;
    campaign.SelectLevel(kWorldCount, 0);
    campaign.cutscene = kCutsceneCount;
    RequestState(FlowState::Ending);
    return;
  }

  ++campaign.step;
  if (campaign.RegionChangedAtStep()) {
    campaign.RefreshStepRegion();
    RequestState(FlowState::MenuLoading, PageName::kMap);
  } else {
    StartCurrentStep();
  }
}

void CFlowManager::StartCurrentStep() {
  CampaignState& campaign = Game::Campaign();
  if (const CampaignStep& step = kCampaignSteps[campaign.step]; step.isLevel) {
    campaign.SelectLevel(step.world, step.level);
    RequestState(FlowState::LevelLoading);
  } else {
    campaign.cutscene = step.cutscene;
    RequestState(FlowState::Video);
  }
}

// The return state and page are set by EnterMenus or EnterDebugMenu, so a level goes back to where
// it was started from.
void CFlowManager::ReturnFromLevel() {
  if (currentState_ != FlowState::InGame) TidyGraphicsPool();
  Game::Campaign().RefreshStepRegion();
  Game::Campaign().focusCurrentStep = true;
  RequestState(returnState_, returnPageName_);
}

void CFlowManager::UnlockNextLevel(bool save) {
  CProfileManager& profile = Game::Profile();
  int32_t& furthest = profile.progress.furthestStep;
  // Playing an earlier step again unlocks nothing, and saves nothing even when `save` is set.
  if (furthest != Game::Campaign().step) return;

  // Passes over cutscenes to the next level: with a level at step 4, a cutscene at 5 and a level
  // at 6, the furthest step goes from 4 to 6. With no level left it ends at kLastCampaignStep.
  while (furthest < kLastCampaignStep) {
    if (kCampaignSteps[++furthest].isLevel) break;
  }
  // Stays set when `save` is false, so that SaveProfileOnPageChange can write the profile later.
  profile.changed = true;
  if (save) profile.Save();
}

void CFlowManager::PlayCutscene() {
  CampaignState& campaign = Game::Campaign();
  const LanguageId language = Game::Profile().options.language;
  if (const CampaignStep& step = kCampaignSteps[campaign.step]; !step.isLevel) {
    PlayVideoWithSubtitles(DubbedVideoPath(language, kCutsceneFiles[step.cutscene]), /*skippable=*/true,
                           IsDubbedLanguage(language) ? kNoSubtitles : step.cutscene);
  }
  // Must come before AdvanceCampaign, which raises campaign.step, because UnlockNextLevel compares
  // that step with the furthest one.
  UnlockNextLevel(/*save=*/true);

  // A replay leaves campaign.step alone. The flag is cleared so that the next cutscene advances
  // the campaign again.
  if (campaign.replayCutscene) {
    campaign.replayCutscene = false;
    campaign.RefreshStepRegion();
    campaign.focusCurrentStep = true;
    RequestState(FlowState::MenuLoading, PageName::kSelectLevel);
  } else {
    AdvanceCampaign();
  }
}
