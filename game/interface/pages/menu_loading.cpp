#include "game/interface/pages/menu_loading.h"

#include "engine/graphics/device/texture.h"
#include "game/framework/flow/campaign_state.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/flow/profile_manager.h"
#include "game/framework/game.h"
#include "game/framework/resources/assets.h"
#include "game/framework/view/game_renderer.h"

using Menu::CItemText;

namespace {

constexpr std::string_view kDots[] = {"", ".", "..", "..."};
constexpr float kSecondsPerDot = 0.7501876f;
constexpr float kDotsCycle = 3.0007503f;
/// How much of the word's box stays on the screen when it is written from right to left.
constexpr float kMirroredWordShare = 0.333f;

bool IsLoadingLevel() { return Game::Flow().CurrentState() == FlowState::LevelLoading; }

void ShowLevelText(CItemText& text, const char* kind) {
  if (!IsLoadingLevel()) return text.SetTextEntry(nullptr);
  char key[128];
  const CampaignState& campaign = Game::Campaign();
  Tresk::FormatString(key, "LEVEL_%02d_%s", LevelIndex(campaign.world, campaign.level) + 1, kind);
  text.SetTextId(key);
}

void PutDotsLeftOfWord(CItemText& word, CItemText& dots) {
  const float x = 1 - kMirroredWordShare * word.size.x;
  word.SetScreenPosition({x, word.GetScreenPosition().y});
  word.Text().alignH = Tresk::UIAlignH::Left;
  dots.SetScreenPosition({x - dots.size.x, dots.GetScreenPosition().y});
  dots.Text().alignH = Tresk::UIAlignH::Right;
}

int PictureAsset() {
  if (!IsLoadingLevel()) return Asset::kGenericLoadingScreen;
  return Asset::kFirstLoadingScreen + LevelLoadingBackground(Game::Campaign().world, Game::Campaign().level);
}

}  // namespace

void CMenuLoading::OnShow() {
  CMenuPage::OnShow();
  Menu::CItem& top = Root().RequireChild("CONTAINER_TOP_LEFT");
  ShowLevelText(top.Require<CItemText>("TEXT_LEVEL"), "NAME");
  ShowLevelText(top.Require<CItemText>("TEXT_REGION"), "SUBNAME");

  Menu::CItem& bottom = Root().RequireChild("CONTAINER_BOTTOM_RIGHT");
  auto& word = bottom.Require<CItemText>("TEXT_LOADING");
  word.SetTextId("LOADING");
  dots_ = &bottom.Require<CItemText>("TEXT_POINTS");
  if (Game::Profile().options.language == LanguageId::ARB) PutDotsLeftOfWord(word, *dots_);
  dotsTimer_ = 0;
  ShowDots();

  Game::Renderer().SetScreenTexture(TextureAsset(PictureAsset()).Get(), PictureFit::Fill);
  UpdateActive();
}

void CMenuLoading::Update() {
  dotsTimer_ = Tresk::FmodF(dotsTimer_ + Game::InterfaceFrameTime(), kDotsCycle);
  ShowDots();
  UpdateActive();
}

void CMenuLoading::OnHide() {
  Game::Renderer().SetScreenTexture(nullptr);
  CMenuPage::OnHide();
}

void CMenuLoading::ShowDots() {
  dots_->SetString(
      kDots[static_cast<size_t>(Tresk::FloorToInt(dotsTimer_ / kSecondsPerDot)) % std::size(kDots)]);
}
