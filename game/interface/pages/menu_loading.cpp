/*
 * Fills the loading page. The flow state at the time of showing decides the picture and the names,
 * and elapsed time decides the number of dots. OnShow also mirrors the text for languages read
 * from right to left, and OnHide takes the picture back from the renderer, which would otherwise
 * keep it after the page is gone.
 */
#include "game/interface/pages/menu_loading.h"

#include "engine/graphics/device/texture.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/game.h"
#include "game/framework/resources/assets.h"
#include "game/framework/view/game_renderer.h"
#include "game/interface/menu/page_toolkit.h"
#include "game/interface/presentation/level_facts.h"

using Menu::CItemText;

namespace {

constexpr std::string_view kDots[] = {"", ".", "..", "..."};
constexpr float kSecondsPerDot = 0.7501876f;
// One round of the four strings, at kSecondsPerDot each.
constexpr float kDotsCycle = 3.0007503f;
/// How much of the word's box stays on the screen when it is written from right to left.
constexpr float kMirroredWordShare = 0.333f;

/// The picture, and the names of the level if it is one that loads.
void ShowDestination(CItemText& name, CItemText& subname) {
  if (Game::Flow().CurrentState() == FlowState::LevelLoading) {
    name.SetTextId(LevelNameKey(CampaignLevel()));
    subname.SetTextId(LevelSubnameKey(CampaignLevel()));
    ShowLevelPicture();
  } else {
    // With no level to name, both texts are emptied.
    name.SetTextEntry(nullptr);
    subname.SetTextEntry(nullptr);
    Game::Renderer().SetScreenTexture(TextureAsset(Asset::kGenericLoadingScreen).Get(), PictureFit::Fill);
  }
}

// A word 0.3 wide starts at about 0.9, as only a third of its box has to fit. The dots' box ends
// where the word's begins, and its right alignment makes the dots grow away from the word.
void PutDotsLeftOfWord(CItemText& word, CItemText& dots) {
  const float x = 1 - kMirroredWordShare * word.size.x;
  SetScreenX(word, x);
  word.Text().alignH = Tresk::UIAlignH::Left;
  SetScreenX(dots, x - dots.size.x);
  dots.Text().alignH = Tresk::UIAlignH::Right;
}

}  // namespace

void CMenuLoading::OnShow() {
  CMenuPage::OnShow();
  Menu::CItem& top = Root().RequireChild("CONTAINER_TOP_LEFT");
  ShowDestination(top.Require<CItemText>("TEXT_LEVEL"), top.Require<CItemText>("TEXT_REGION"));

  Menu::CItem& bottom = Root().RequireChild("CONTAINER_BOTTOM_RIGHT");
  auto& word = bottom.Require<CItemText>("TEXT_LOADING");
  word.SetTextId("LOADING");
  dots_ = &bottom.Require<CItemText>("TEXT_POINTS");
  if (ReadsRightToLeft()) PutDotsLeftOfWord(word, *dots_);
  dotsTimer_ = 0;
  ShowDots();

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
  // At 1.6 seconds the quotient is 2.13, which gives two dots. The modulo keeps the index in range
  // should rounding bring the quotient to 4 at the end of a round.
  dots_->SetString(
      kDots[static_cast<size_t>(Tresk::FloorToInt(dotsTimer_ / kSecondsPerDot)) % std::size(kDots)]);
}
