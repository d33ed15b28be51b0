#include "game/interface/gui/page_registry.h"

#include "game/interface/gui/gui_manager.h"
#include "game/interface/hud/fade_page.h"
#include "game/interface/hud/hud_confirm.h"
#include "game/interface/hud/hud_ending.h"
#include "game/interface/hud/hud_main.h"
#include "game/interface/hud/hud_sub_titles.h"
#include "game/interface/hud/hud_tuto.h"
#include "game/interface/pages/menu_background.h"
#include "game/interface/pages/menu_controls.h"
#include "game/interface/pages/menu_loading.h"
#include "game/interface/pages/menu_title.h"

void RegisterGamePages(CGuiManager& gui) {
  gui.RegisterPage(PageName::kMainFade, MakePage<CFadePageMS>);
  gui.RegisterPage(PageName::kSecondFade, MakePage<CFadePageSS>);
  gui.RegisterPage(PageName::kConfirm, MakePage<CHUDConfirm>);
  gui.RegisterPage(PageName::kEnding, MakePage<CHUDEnding>);
  gui.RegisterPage(PageName::kHud, MakePage<CHUDMain>);
  gui.RegisterPage(PageName::kDialogue, MakePage<CHUDTuto>);
  gui.RegisterPage(PageName::kLoading, MakePage<CMenuLoading>);
  gui.RegisterPage(PageName::kSubtitles, MakePage<CHUDSubTitles>);
  gui.RegisterPage(PageName::kBackground, MakePage<CMenuBackground>);
  gui.RegisterPage(PageName::kControls, MakePage<CMenuControls>);
  gui.RegisterPage(PageName::kTitle, MakePage<CMenuTitle>);
  // TODO: CMenuScore, CMenuCredits, CMenuGallery, CMenuLevel, CMenuMain and CMenuSelectLevel.
}
