/*
 * Shows, fades and hides the pages of one screen by moving their entries through the states
 * FadingIn, Shown, FadingOut and Closed. PushPage lists a page and starts its fade, Update carries
 * the fades on and runs the active pages, and a page that has faded out stays listed as Closed
 * until the next pass removes it and frees its items. Input follows the top page: the old top
 * loses it before a push, and the next one gets it after a removal. Page handlers can re-enter
 * this code, so a page is looked up again with Locate after such a call.
 */
#include "game/interface/gui/page_layer.h"

#include <algorithm>

#include "engine/graphics/device/render_context.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/platform/input/input_state.h"
#include "engine/platform/input/keys.h"
#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/gui/layout_file.h"
#include "game/interface/menu/pointer_queries.h"

using Menu::CPage;

namespace {

constexpr float kDesignScreenHeight = 720;

// Accepts null, since a list may have no top page. Activation alone does not let presses through:
// UpdateEntry or RunActivePage allows them later, once the page may take them.
void GiveInput(CPage* page, bool active) {
  if (!page) return;
  page->pointerResults = {};
  page->SetInputActive(active);
  if (!active) page->SetTakesPresses(false);
  page->UpdateActive();
}

// A fade of 0.25 s gives 4 per second. Zero stands for no fade, where StartFade or HidePage
// finishes the change itself and the speed moves nothing.
float SpeedOf(float fadeTime) { return fadeTime > 0 ? 1 / fadeTime : 0; }

}  // namespace

PageLayer::PageLayer(PageScreen screen, Tresk::HeapMemoryPool& pool)
    : screen_(screen), pool_(pool), layouts_(pool), lists_{PageList(pool), PageList(pool), PageList(pool)} {}

// Defined here because the header only forward-declares LayoutFile, which must be complete to be
// destroyed.
PageLayer::~PageLayer() = default;

void PageLayer::Reset() {
  UnloadAllLayouts();
  activePage_ = nullptr;
  // A colour buffer 1080 high gives 1.5.
  screenScale_ = static_cast<float>(Tresk::GraphicGlobals::renderContext->defaultColorBuffer->height) /
                 kDesignScreenHeight;

  Tresk::UIManager& ui = *Tresk::UIGlobals::manager;
  ui.input = &Game::KeyboardAndMouse();
  for (size_t slot = 0; slot < kPointerSlotCount; ++slot) {
    ui.buttonCodes[slot] = Tresk::Key::MouseLeft;
    ui.useMapping[slot] = true;
  }
}

// The ListId is added to this to get a page's layer, so on the main screen background, stack and
// fade are layers 0, 1 and 2.
int PageLayer::FirstUILayer() const {
  return screen_ == PageScreen::Main ? 0 : Tresk::UIManager::kLayersPerHalf;
}

float PageLayer::AspectFactor() const { return Tresk::UIGlobals::manager->AspectOf(FirstUILayer()); }

// Compares pointers without following them, so a destroyed page can be asked about. Null gives an
// empty Place, as PushPage never lists a null page; name lookups that fail rely on this.
PageLayer::Place PageLayer::Locate(const CPage* page) const {
  for (const ListId list : {kStackList, kBackgroundList, kFadeList}) {
    for (size_t index = 0; index < lists_[list].Size(); ++index) {
      if (lists_[list][index].page == page) return {list, index};
    }
  }
  return {};
}

CPage* PageLayer::TopOf(ListId list) const {
  return lists_[list].Empty() ? nullptr : lists_[list].Back().page;
}

CPage* PageLayer::GetTopPage() const {
  return TopOf(lists_[kStackList].Empty() ? kBackgroundList : kStackList);
}

bool PageLayer::IsPageListed(std::string_view name) const {
  return static_cast<bool>(Locate(FindPage(name)));
}

bool PageLayer::IsPageShown(std::string_view name) const { return IsPageIn(PageState::Shown, name); }

bool PageLayer::IsPageClosing(std::string_view name) const { return IsPageIn(PageState::FadingOut, name); }

std::optional<float> PageLayer::ShownTime(std::string_view name) const {
  const Place place = Locate(FindPage(name));
  return place ? std::optional(lists_[place.list][place.index].shownTime) : std::nullopt;
}

bool PageLayer::IsPageIn(PageState state, std::string_view name) const {
  const Place place = Locate(FindPage(name));
  return place && lists_[place.list][place.index].state == state;
}

CPage* PageLayer::ShowPage(std::string_view name, float fadeTime, bool keepActive) {
  return PushPage(FindPage(name), kStackList, fadeTime, keepActive);
}

CPage* PageLayer::ShowBackground(float fadeTime) {
  return PushPage(FindPage(PageName::kBackground), kBackgroundList, fadeTime, /*keepActive=*/true);
}

CPage* PageLayer::ShowFade(float fadeTime) {
  const std::string_view name = screen_ == PageScreen::Main ? PageName::kMainFade : PageName::kSecondFade;
  return PushPage(FindPage(name), kFadeList, fadeTime, /*keepActive=*/true);
}

// A page's handlers may show and hide other pages, so no entry is held on to across a call into one.
CPage* PageLayer::PushPage(CPage* page, ListId list, float fadeTime, bool keepActive) {
  if (!page) return nullptr;
  page->keepActive = keepActive;
  // Already on top: the entry stays where it is, and a page that was fading out turns back.
  if (page == TopOf(list)) {
    StartFade(*page, fadeTime);
    return page;
  }

  // A background page gets the input only when no stack page is there to have it.
  const bool activates = list != kBackgroundList || lists_[kStackList].Empty();
  // Must come before the lists change, as the page that loses the input is found by being on top
  // now.
  if (activates) GiveInput(list == kFadeList ? TopOf(list) : GetTopPage(), false);

  if (const Place place = Locate(page)) {
    // The entry moves with its state and progress, so the items are kept and a fade under way goes
    // on from where it was.
    lists_[list].PushBack(lists_[place.list].Erase(place.index));
    page->SetUILayer(FirstUILayer() + list);
    StartFade(*page, fadeTime);
    // OnShow, run by StartFade, may have hidden the page again and destroyed its items.
    if (activates && page->IsBuilt()) GiveInput(page, true);
  } else {
    BuildAndShow(*page, list, fadeTime);
    if (!activates && page->IsBuilt()) {
      page->SetInputActive(false);
      // Runs once at once, where UpdateEntry would wait until the page has faded in.
      page->OnActive();
    }
  }
  return page;
}

void PageLayer::BuildAndShow(CPage& page, ListId list, float fadeTime) {
  page.BuildItems();
  page.SetUILayer(FirstUILayer() + list);
  // Listed as Closed so that StartFade takes it for a fresh start; it also has to be listed for
  // StartFade to find its entry.
  lists_[list].PushBack({.page = &page, .state = PageState::Closed});
  StartFade(page, fadeTime);
}

// The page must be listed. One that is fading in or shown keeps its fade and only gets OnShow
// again.
void PageLayer::StartFade(CPage& page, float fadeTime) {
  PageEntry& entry = EntryAt(Locate(&page));
  const bool restarts = entry.state == PageState::FadingOut || entry.state == PageState::Closed;
  if (restarts) {
    page.SetTakesPresses(false);
    // Shown by a click, most likely, whose second click if it is a double-click lands where it did.
    if (fadeTime > 0 && Tresk::UIGlobals::manager && Tresk::UIGlobals::manager->input)
      page.HoldPressesBackAround(Tresk::UIGlobals::manager->input->GetPointer());
    entry.state = fadeTime > 0 ? PageState::FadingIn : PageState::Shown;
    // Progress is not reset, so a page caught fading out at 0.4 and shown with 0.5 s gets speed 2
    // and is full after 0.3 s, without a jump in alpha.
    entry.speed = SpeedOf(fadeTime);
    entry.shownTime = 0;
    if (entry.state == PageState::Shown) entry.progress = 1;
  }
  // Copied because OnShow may change the lists and leave the entry reference dangling.
  const float progress = entry.progress;
  page.OnShow();
  if (restarts && page.IsBuilt()) page.SetAlpha(progress);
}

void PageLayer::HidePage(std::string_view name, float fadeTime) {
  if (CPage* page = FindPage(name)) HidePage(*page, fadeTime);
}

void PageLayer::HidePage(CPage& page, float fadeTime) {
  const Place place = Locate(&page);
  if (!place) return;
  PageEntry& entry = EntryAt(place);
  // Already faded out; RemoveClosedPages takes it at the next pass.
  if (place.list == kStackList && entry.state == PageState::Closed) return;

  page.ClearPointerState();
  entry.state = PageState::FadingOut;
  // The fade starts from the present progress: from 0.5, a fade time of 1 s takes half a second.
  entry.speed = SpeedOf(fadeTime);
  if (fadeTime <= 0) RemovePage(page);
}

void PageLayer::RemovePage(CPage& page) {
  const Place place = Locate(&page);
  if (!place) return;
  // Worked out before the erase, after which another page would be on top.
  const bool hadInput =
      &page == TopOf(place.list) && (place.list == kStackList || lists_[kStackList].Empty());
  PageList& list = lists_[place.list];
  // Unlisted before OnHide runs, so a handler that hides this page again finds no place for it and
  // returns.
  list.Erase(place.index);
  if (list.Empty()) list.ClearAndShrink();

  page.SetFocusedItem(nullptr);
  page.OnHide();
  page.DetachRoot();
  page.DestroyItems();
  CompactHeaps();
  // Chosen only now, so that a page which OnHide has shown or hidden is taken into account.
  if (hadInput) GiveInput(place.list == kFadeList ? TopOf(kFadeList) : GetTopPage(), true);
}

void PageLayer::ClearPages(uint32_t lists, std::initializer_list<std::string_view> keptPages) {
  if (lists & PageLists::kBackground) HideAllExcept(kBackgroundList, keptPages);
  if (lists & PageLists::kStack) HideAllExcept(kStackList, keptPages);
  if (lists & PageLists::kFade) HideAllExcept(kFadeList, keptPages);
  if (lists & PageLists::kRefresh) {
    // With no time passing, fades stand still in this pass, and no page's OnActive is run by it.
    frameTime_ = 0;
    UpdateLists(/*allowActive=*/false);
  }
}

void PageLayer::HideAllExcept(ListId list, std::initializer_list<std::string_view> keptPages) {
  // The index moves on only past entries that stay, since a removal slides the next one into its
  // place. With A, B, C and B kept, A goes at 0, B is then at 0 and skipped, and C goes at 1.
  for (size_t index = 0; index < lists_[list].Size();) {
    const PageEntry entry = lists_[list][index];
    const bool kept = std::ranges::count(keptPages, entry.page->NameHash(), HashName) != 0;
    // Closed entries must be stepped over: HidePage leaves them on the stack, and the loop would
    // never end.
    if (kept || entry.state == PageState::Closed) {
      ++index;
    } else {
      HidePage(*entry.page, 0);
    }
  }
}

void PageLayer::Update(float frameTime) {
  frameTime_ = frameTime;
  UpdateLists(/*allowActive=*/true);
}

void PageLayer::UpdateLists(bool allowActive) {
  for (const ListId list : {kFadeList, kStackList, kBackgroundList}) {
    RemoveClosedPages(list);
    // The pages may change the list, and even destroy one another.
    const PageList listed = lists_[list];
    for (size_t index = listed.Size(); index-- > 0;) {
      const Place place = Locate(listed[index].page);
      // Skips pages that an earlier one removed or moved to another list.
      if (place.list == list) UpdateEntry(place, allowActive);
    }
  }
}

void PageLayer::RemoveClosedPages(ListId list) {
  const PageList& entries = lists_[list];
  for (size_t index = entries.Size(); index-- > 0;) {
    // The size is checked again because the handlers run by RemovePage may have removed further
    // entries.
    if (index >= entries.Size() || entries[index].state != PageState::Closed) continue;
    const bool wasTop = index + 1 == entries.Size();
    RemovePage(*entries[index].page);
    if (wasTop) return;
  }
}

void PageLayer::UpdateEntry(Place place, bool allowActive) {
  PageEntry& entry = EntryAt(place);
  CPage* const page = entry.page;
  page->RefreshScreen();
  entry.shownTime += frameTime_;
  const bool takesInput = allowActive && (IsTop(place) || page->keepActive);

  if (entry.state == PageState::FadingIn) {
    entry.progress += frameTime_ * entry.speed;
    // Shown only once past 1, so OnActive first runs in the frame after the fade ends.
    if (entry.progress > 1) entry = {page, PageState::Shown, entry.speed, 1, entry.shownTime};
    page->SetAlpha(entry.progress);
    // The guard against the second click of a double-click lasts no longer than one.
    if (takesInput && entry.shownTime >= kDoubleClickTime) page->SetTakesPresses(true);
  } else if (entry.state == PageState::FadingOut) {
    entry.progress -= frameTime_ * entry.speed;
    // Stays listed at alpha 0 until the next pass removes it.
    if (entry.progress <= 0) entry = {page, PageState::Closed, entry.speed, 0};
    page->SetAlpha(entry.progress);
  } else if (entry.state == PageState::Shown && takesInput) {
    RunActivePage(*page);
  }
  // OnActive may have removed the page, or even destroyed it, so it is touched only if still
  // listed.
  if (Locate(page)) page->Update();
}

// Only Shown pages cover others: a page under one that is still fading in stays active until that
// fade is complete. A background or fade page also needs a stack without Shown pages.
bool PageLayer::IsTop(Place place) const {
  const auto anyShown = [](std::span<const PageEntry> entries) {
    return std::ranges::count(entries, PageState::Shown, &PageEntry::state) != 0;
  };
  if (anyShown(std::span<const PageEntry>(lists_[place.list]).subspan(place.index + 1))) return false;
  return place.list == kStackList || !anyShown(lists_[kStackList]);
}

void PageLayer::RunActivePage(CPage& page) {
  if (&page != activePage_ && screen_ == PageScreen::Second) Tresk::UIGlobals::capturedNode = nullptr;
  CPage* const active = &page;
  activePage_ = active;
  active->SetTakesPresses(true);
  active->OnActive();
  // Cleared after OnActive so that the handler can read them, and each result is seen by one call.
  if (Locate(active)) active->pointerResults = {};
}

bool IsMainHudShown() { return Game::Gui().MainLayer().IsPageListed(PageName::kHud); }
