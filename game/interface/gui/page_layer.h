#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/containers/array.h"
#include "engine/core/memory/pool_ptr.h"
#include "game/interface/gui/page_names.h"
#include "host/system/message.h"

struct LayoutFile;
namespace Menu {
class CPage;
}
namespace Tresk {
class HeapMemoryPool;
class UISprite;
struct UISpriteSetEntry;
class UIText;
}  // namespace Tresk

/// What came of loading a layout.
struct LayoutLoading {
  bool loaded = false;
  /// Why a layout that could be read was refused, in a sentence that names the files; empty otherwise.
  Host::Message refusal;
};

/// Masks that choose among a layer's lists of shown pages.
namespace PageLists {
inline constexpr uint32_t kBackground = 1;
inline constexpr uint32_t kStack = 2;
inline constexpr uint32_t kFade = 4;
/// Runs a refresh pass after clearing.
inline constexpr uint32_t kRefresh = 8;
inline constexpr uint32_t kAll = kBackground | kStack | kFade | kRefresh;
}  // namespace PageLists

enum class PageScreen { Second, Main };
enum class PageState { FadingIn, Shown, FadingOut, Closed };

/// The pages of one screen: all those of its loaded layouts, and three lists of the shown ones, drawn in the
/// order background, stack, fade. The topmost shown page of the stack is the active one. A page is in one
/// list at most, and has items only while it is in one. Fade times are seconds; 0 acts at once.
class PageLayer {
 public:
  /// Seconds from the first click of a double-click to the second. A page that fades in takes presses once it
  /// has been shown that long, and before then those farther than `kDoubleClickReach` from where the pointer
  /// was as it appeared.
  static constexpr float kDoubleClickTime = 0.3f;
  /// How far, across or down the screen (0 to 1), the second click of a double-click may land from the first.
  static constexpr float kDoubleClickReach = 0.02f;

  /// Layouts and pages are allocated from `pool`.
  PageLayer(PageScreen screen, Tresk::HeapMemoryPool& pool);
  ~PageLayer();

  /// Unloads everything, and reads the screen's size.
  void Reset();
  /// Moves the fades on by `frameTime` seconds and runs the listed pages.
  void Update(float frameTime);

  /// `packageId` is the engine's, and 0 for a layout without a package. Not loaded, with the reason logged,
  /// when the layout file beside the package is missing or damaged; refused when its pages show a frame that
  /// no loaded sprite set of either screen holds, since the pages would be drawn without it.
  LayoutLoading LoadLayout(std::string_view packagePath, uint32_t packageId);
  /// Destroys its pages, shown or not.
  void UnloadLayout(std::string_view packagePath);
  void UnloadAllLayouts();

  /// Puts a page on top of the stack; null when there is no such page. With `keepActive` it stays active
  /// under other pages.
  Menu::CPage* ShowPage(std::string_view name, float fadeTime, bool keepActive = false);
  Menu::CPage* ShowBackground(float fadeTime);
  Menu::CPage* ShowFade(float fadeTime);
  /// With a fade time of 0 the page's items are gone when this returns.
  void HidePage(Menu::CPage& page, float fadeTime);
  void HidePage(std::string_view name, float fadeTime);
  /// Hides at once every page of the chosen PageLists, except the named ones.
  void ClearPages(uint32_t lists, std::initializer_list<std::string_view> keptPages = {});

  /// Any page of a loaded layout, shown or not.
  Menu::CPage* FindPage(std::string_view name) const;
  /// The top of the stack, else of the background list, else null.
  Menu::CPage* GetTopPage() const;
  /// In any list and any state.
  bool IsPageListed(std::string_view name) const;
  /// Listed, and neither fading in nor out.
  bool IsPageShown(std::string_view name) const;
  bool IsPageClosing(std::string_view name) const;
  /// Seconds since the page was last shown anew; null while it is not listed.
  std::optional<float> ShownTime(std::string_view name) const;

  /// Gives the node the frame of that name, if one of this layer's sprite sets has it.
  bool SetSpriteFrame(std::string_view frameName, Tresk::UISprite& sprite) const;
  bool HasSpriteFrame(std::string_view frameName) const;
  /// Appends the files of the layouts that brought sprite sets, or sought them in their package.
  void ListPictureLayouts(std::vector<std::string>& paths) const;
  void CollectTextNodes(Tresk::Array<Tresk::UIText*>& nodes) const;

  /// The first of the engine's UI layers that belong to this screen.
  int FirstUILayer() const;
  /// A height in screen units is this many times that in the nodes' units.
  float AspectFactor() const;
  /// The screen's height over 720.
  float ScreenScale() const { return screenScale_; }
  float FrameTime() const { return frameTime_; }

 private:
  /// Also the order of their UI layers.
  enum ListId { kBackgroundList, kStackList, kFadeList, kListCount };

  struct PageEntry {
    Menu::CPage* page = nullptr;
    PageState state = PageState::FadingIn;
    float speed = 0;     ///< Progress per second.
    float progress = 0;  ///< 0 to 1; the page's alpha.
    /// Seconds since it was last shown anew.
    float shownTime = 0;
  };
  using PageList = Tresk::Array<PageEntry>;

  /// Where a page is listed, until the lists next change.
  struct Place {
    ListId list = kListCount;
    size_t index = 0;

    explicit operator bool() const { return list != kListCount; }
  };

  Place Locate(const Menu::CPage* page) const;
  PageEntry& EntryAt(Place place) { return lists_[place.list][place.index]; }
  bool IsPageIn(PageState state, std::string_view name) const;
  Menu::CPage* TopOf(ListId list) const;

  Menu::CPage* PushPage(Menu::CPage* page, ListId list, float fadeTime, bool keepActive);
  void BuildAndShow(Menu::CPage& page, ListId list, float fadeTime);
  void StartFade(Menu::CPage& page, float fadeTime);
  void RemovePage(Menu::CPage& page);
  void HideAllExcept(ListId list, std::initializer_list<std::string_view> keptPages);

  void UpdateLists(bool allowActive);
  void RemoveClosedPages(ListId list);
  void UpdateEntry(Place place, bool allowActive);
  bool IsTop(Place place) const;
  void RunActivePage(Menu::CPage& page);

  struct FrameHolder {
    Tresk::UISpriteSetEntry* set = nullptr;
    int32_t frame = 0;
  };
  /// The first set of its loaded layouts that has the frame; none when none has it.
  FrameHolder FindSpriteFrame(std::string_view frameName) const;

  int IndexOfLayout(std::string_view packagePath) const;
  void UnloadLayoutAt(size_t index);
  void CompactHeaps();

  PageScreen screen_ = PageScreen::Main;
  Tresk::HeapMemoryPool& pool_;
  Tresk::Array<Tresk::PoolPtr<LayoutFile>> layouts_;
  std::array<PageList, kListCount> lists_;
  /// Only ever compared.
  const Menu::CPage* activePage_ = nullptr;
  float frameTime_ = 0;
  float screenScale_ = 1;
};

bool IsMainHudShown();

/// Looks through the sprite sets of both screens. A name that none has leaves the node drawing nothing.
void SetSpriteFrameByName(std::string_view frameName, Tresk::UISprite& sprite);
