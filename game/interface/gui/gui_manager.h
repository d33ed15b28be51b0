#pragma once

#include <array>
#include <string_view>

#include "engine/core/math/vector.h"
#include "game/base/game_pool.h"
#include "game/base/manager_base.h"
#include "game/framework/game.h"
#include "game/interface/gui/button_sounds.h"
#include "game/interface/gui/page_layer.h"
#include "game/interface/gui/page_registry.h"
#include "game/interface/gui/text_styles.h"

namespace Tresk {
struct UIFontEntry;
}

/// Owns the screen interface: the fonts, the classes of the pages and the page layers of both screens.
class CGuiManager : public CManagerBase {
 public:
  CGuiManager();

  bool Init() override;
  /// Loads the fonts and the resident layouts, and shows the fade page.
  void Load() override;
  void Update() override;
  void Unload() override;

  PageLayer& MainLayer() { return mainLayer_; }
  PageLayer& SecondLayer() { return secondLayer_; }

  /// Takes effect for the layouts that are loaded afterwards, and replaces an earlier factory of that name.
  void RegisterPage(std::string_view name, PageFactory factory);
  /// A plain Menu::CPage unless a class is registered for the name.
  Tresk::PoolPtr<Menu::CPage> CreatePage(const Menu::PageSetup& setup);

  void AddFontAlias(std::string_view layoutName, std::string_view engineName);
  /// The engine's name for a font of a layout: the same name unless it is an alias.
  std::string_view ResolveFont(std::string_view layoutName) const;
  /// By the engine's name; 14 and 1 for an unknown font.
  float GetFontSize(std::string_view font) const;
  float GetFontBaseLine(std::string_view font) const;

  void SetButtonSound(std::string_view button, std::string_view sound, std::string_view page = {}) {
    buttonSounds_.Set(SoundRegistry::Button, button, sound, page);
  }
  ButtonSounds& Sounds() { return buttonSounds_; }

  /// From the tunables, before Load.
  Tresk::Vector2 resolutionRatio{1, 1};
  std::array<FontMetrics, kUiFontCount> fontMetrics;

 private:
  struct FontAlias {
    uint32_t hash = 0;
    Tresk::InternedString engineName;
  };
  struct PageClass {
    uint32_t hash = 0;
    PageFactory factory = nullptr;
  };

  void LoadFonts();
  const FontMetrics* DescriptionOf(std::string_view font) const;

  GamePool menuPool_;
  std::array<Tresk::UIFontEntry*, kUiFontCount> fonts_{};
  bool fontsDescribed_ = false;
  Tresk::Array<FontAlias> fontAliases_;
  Tresk::Array<PageClass> pageClasses_;
  ButtonSounds buttonSounds_;
  PageLayer mainLayer_;
  PageLayer secondLayer_;
};
