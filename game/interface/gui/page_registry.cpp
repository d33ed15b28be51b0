/*
 * Hands the GUI manager a pair for each page: its name and a function that can build it.
 * MakePage<T> is passed as a plain function pointer, so what is handed over here is a recipe and
 * not a page. The class headers are all included because MakePage needs the complete type to
 * construct it and to convert the result to a pointer to CPage.
 */
#include "game/interface/gui/page_registry.h"

#include "game/interface/gui/gui_manager.h"
#include "game/interface/hud/fade_page.h"
#include "game/interface/hud/hud_confirm.h"
#include "game/interface/hud/hud_ending.h"
#include "game/interface/hud/hud_main.h"
#include "game/interface/hud/hud_sub_titles.h"
#include "game/interface/hud/hud_tuto.h"
#include "game/interface/pages/campaign/menu_level.h"
#include "game/interface/pages/campaign/menu_score.h"
#include "game/interface/pages/campaign/menu_select_level.h"
#include "game/interface/pages/menu_background.h"
#include "game/interface/pages/menu_controls.h"
#include "game/interface/pages/menu_loading.h"
#include "game/interface/pages/menu_title.h"
#include "game/interface/pages/options/menu_credits.h"
#include "game/interface/pages/options/menu_gallery.h"
#include "game/interface/pages/options/menu_main.h"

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
  // The class names do not follow the page names here: victory is CMenuScore and the map is
  // CMenuLevel.
  gui.RegisterPage(PageName::kVictory, MakePage<CMenuScore>);
  gui.RegisterPage(PageName::kMap, MakePage<CMenuLevel>);
  gui.RegisterPage(PageName::kSelectLevel, MakePage<CMenuSelectLevel>);
  // CMenuMain is the options page; the layout called main menu belongs to CMenuTitle above.
  gui.RegisterPage(PageName::kOptions, MakePage<CMenuMain>);
  gui.RegisterPage(PageName::kCredits, MakePage<CMenuCredits>);
  gui.RegisterPage(PageName::kGallery, MakePage<CMenuGallery>);
}
