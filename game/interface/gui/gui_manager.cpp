/*
 * Runs the interface from start to end: Init fills the tables of font names and button sounds,
 * Load brings in fonts, page classes and resident layouts, Update advances both page layers, and
 * Unload releases what was loaded. The tables and the layers share one memory pool. Names are
 * compared by their hash, so case doesn't matter in lookups.
 */
#include "game/interface/gui/gui_manager.h"

#include <algorithm>

#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"
#include "game/framework/resources/resource_manager.h"
#include "game/interface/menu/page.h"

namespace {

constexpr size_t kMenuPoolChunkSize = 64 * Tresk::kKilobyte;
constexpr float kUnknownFontSize = 14;
constexpr float kUnknownFontBaseLine = 1;

}  // namespace

// The pool is declared before the tables and layers that draw on it, so it is built before them
// and destroyed after them. Keep that order in the class.
CGuiManager::CGuiManager()
    : CManagerBase(UpdatePriority::Interface),
      menuPool_("MenuPool", kMenuPoolChunkSize),
      fontAliases_(menuPool_.Heap()),
      pageClasses_(menuPool_.Heap()),
      buttonSounds_(menuPool_.Heap()),
      mainLayer_(PageScreen::Main, menuPool_),
      secondLayer_(PageScreen::Second, menuPool_) {}

bool CGuiManager::Init() {
  // A layout that names no font gets the default one through this alias.
  AddFontAlias("", kDefaultUiFont.engineName);
  for (const UiFont& font : kUiFonts) AddFontAlias(font.resourceName, font.engineName);
  buttonSounds_.Set(SoundRegistry::ParentOfButton, {}, ButtonSound::kStay);
  SetButtonSound("button_back", ButtonSound::kBack);
  return CManagerBase::Init();
}

void CGuiManager::Load() {
  CManagerBase::Load();
  mainLayer_.Reset();
  secondLayer_.Reset();
  LoadFonts();
  fontsDescribed_ = true;
  // Page classes must be known before the resident layouts load, since CreatePage would make plain
  // pages for names it can't find.
  RegisterGamePages(*this);
  Game::Resources().LoadUiGroup(UiGroup::Resident, LoadMode::AtOnce);
  mainLayer_.ShowFade(0);
}

void CGuiManager::LoadFonts() {
  for (size_t i = 0; i < kUiFontCount; ++i) {
    // A font that is already there is kept, so another run adds only those that are absent.
    if (fonts_[i]) continue;
    const UiFont& font = kUiFonts[i];
    fonts_[i] = Tresk::UIGlobals::manager->AddFont(
        font.engineName, Game::Resources().FindPackageResource(Package::kFonts, font.resourceName),
        GetFontBaseLine(font.engineName));
  }
}

void CGuiManager::Update() {
  menuPool_.RecordPeak();
  mainLayer_.Update(Game::InterfaceFrameTime());
  secondLayer_.Update(Game::InterfaceFrameTime());
}

void CGuiManager::Unload() {
  CManagerBase::Unload();
  Game::Resources().UnloadAllUiSlots();
  mainLayer_.UnloadAllLayouts();
  secondLayer_.UnloadAllLayouts();
  // Each slot is emptied as its font is removed, because LoadFonts skips a slot that is still
  // filled.
  for (Tresk::UIFontEntry*& font : fonts_)
    Tresk::UIGlobals::manager->RemoveFont(std::exchange(font, nullptr));
  fontAliases_.ClearAndShrink();
  fontsDescribed_ = false;
  buttonSounds_.Clear();
}

// Replacing the factory in place keeps one entry for a name, so registering the same pages at
// every Load doesn't lengthen the list.
void CGuiManager::RegisterPage(std::string_view name, PageFactory factory) {
  const auto found = std::ranges::find(pageClasses_, HashName(name), &PageClass::hash);
  if (found != pageClasses_.end()) {
    found->factory = factory;
  } else {
    pageClasses_.PushBack({HashName(name), factory});
  }
}

Tresk::PoolPtr<Menu::CPage> CGuiManager::CreatePage(const Menu::PageSetup& setup) {
  const auto found = std::ranges::find(pageClasses_, HashName(setup.name), &PageClass::hash);
  const PageFactory factory = found != pageClasses_.end() ? found->factory : MakePage<Menu::CPage>;
  return factory(menuPool_.Heap(), setup);
}

// Nothing is replaced here, and ResolveFont takes the first match, so the earliest alias of a name
// holds.
void CGuiManager::AddFontAlias(std::string_view layoutName, std::string_view engineName) {
  fontAliases_.PushBack({HashName(layoutName), Tresk::InternedString(engineName)});
}

// Without an alias the result is the caller's own text and lives only as long as that does. An
// alias is followed for one step only.
std::string_view CGuiManager::ResolveFont(std::string_view layoutName) const {
  const auto found = std::ranges::find(fontAliases_, HashName(layoutName), &FontAlias::hash);
  return found != fontAliases_.end() ? found->engineName.Text() : layoutName;
}

// Metrics are found by the position of the font in kUiFonts, so both arrays must keep the same
// order. Until Load sets the flag, and again after Unload, every font counts as unknown.
const FontMetrics* CGuiManager::DescriptionOf(std::string_view font) const {
  for (size_t i = 0; i < kUiFontCount && fontsDescribed_; ++i) {
    if (HashName(kUiFonts[i].engineName) == HashName(font)) return &fontMetrics[i];
  }
  return nullptr;
}

float CGuiManager::GetFontSize(std::string_view font) const {
  const FontMetrics* description = DescriptionOf(font);
  // A size of 0 or less counts as not given and yields 14, whereas a base line of 0 is returned as
  // it is.
  return description && description->size > 0 ? description->size : kUnknownFontSize;
}

float CGuiManager::GetFontBaseLine(std::string_view font) const {
  const FontMetrics* description = DescriptionOf(font);
  return description ? description->baseLine : kUnknownFontBaseLine;
}
