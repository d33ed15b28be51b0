/*
 * Loads layouts with their sprite sets and pages, unloads them, and finds pages and frames by
 * name. Loading goes in a fixed order: the file is decoded, the layout is listed, its sprite sets
 * are added, every frame its items name is looked for, and only then are pages created. Unloading
 * takes the pages off the screen first, then the sprite sets, then the layout itself. Lookups go
 * through the layouts in load order, so the first match wins.
 */
#include <algorithm>

#include "engine/io/file_manager.h"
#include "engine/io/io_globals.h"
#include "engine/resource/resource_manager.h"
#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_sprite.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/gui/layout_file.h"
#include "game/interface/menu/item_text.h"
#include "host/system/fatal_error.h"
#include "host/system/log.h"
#include "host/system/message.h"

namespace {

// Null has been logged in either case: here for an unreadable file, in DecodeLayout for a damaged
// one.
std::optional<LayoutDescription> ReadLayout(const std::string& path) {
  if (const auto bytes = Tresk::IOGlobals::Files().LoadFile(path)) return DecodeLayout(*bytes, path);
  Host::Log("%s cannot be read.", path.c_str());
  return std::nullopt;
}

/// Null when the package lacks it. A layout without a package has no pictures to find, and its sets stay
/// empty; one whose package lacks a set would show its pages without their pictures, which is fatal.
Tresk::UISpriteSetEntry* LoadSpriteSet(std::string_view packagePath, uint32_t packageId,
                                       std::string_view resourceName) {
  // Without a '/' rfind gives npos, and adding 1 wraps to 0, so the whole name is taken.
  const std::string_view lastPart = resourceName.substr(resourceName.rfind('/') + 1);
  // For example "ui/common#set" becomes "SSET#common".
  const std::string name = "SSET#" + std::string(lastPart.substr(0, lastPart.find('#')));
  const Tresk::ResourceSlot* resource =
      Tresk::ResourceManager::Instance().FindResource(packageId, resourceName);
  // Without a package a null resource is expected and passed on to AddSpriteSet.
  if (!resource && packageId != Tresk::kNoPackage) {
    Host::FatalError(Host::Message()
                         .AddQuoted(packagePath)
                         .Add(" is damaged: ")
                         .AddQuoted(resourceName)
                         .Add(", which ")
                         .AddQuoted(LayoutPathOf(packagePath))
                         .Add(" names, is missing from it. Cannot load the interface's pictures."));
  }
  return Tresk::UIGlobals::manager->AddSpriteSet(name, resource);
}

/// "A", "A" or "B", "A", "B" or "C".
void AddAlternatives(const std::vector<std::string>& paths, Host::Message& message) {
  for (size_t i = 0; i < paths.size(); ++i) {
    if (i > 0) message.Add(i + 1 == paths.size() ? " or " : ", ");
    message.AddQuoted(paths[i]);
  }
}

/// Empty when every frame that the layout's pages show is in a loaded sprite set of either screen; otherwise
/// names the files that could have brought the first frame that is not, one of which is damaged, then the
/// frame and its page. Without such files the layout itself names a frame that nothing brings.
Host::Message FindMissingFrame(const LayoutFile& layout) {
  // Both layers are asked because a page may show frames that a layout of the other screen
  // brought. The layout must already be listed with its sets, or its own frames would count as
  // missing.
  CGuiManager& gui = Game::Gui();
  for (const LayoutSection& section : layout.description.sections) {
    for (const LayoutItem& item : section.items) {
      if (item.sprite.empty() || gui.MainLayer().HasSpriteFrame(item.sprite) ||
          gui.SecondLayer().HasSpriteFrame(item.sprite))
        continue;
      std::vector<std::string> sources;
      // The layout being loaded is among these too if it has a package or sprite sets.
      gui.MainLayer().ListPictureLayouts(sources);
      gui.SecondLayer().ListPictureLayouts(sources);
      Host::Message refusal;
      if (sources.empty()) {
        refusal.AddQuoted(layout.path);
      } else {
        AddAlternatives(sources, refusal);
      }
      refusal.Add(" is damaged: the frame ")
          .AddQuoted(item.sprite)
          .Add(", which the page ")
          .AddQuoted(section.name)
          .Add(" of ")
          .AddQuoted(layout.path)
          .Add(" shows, is in ");
      if (sources.empty()) {
        refusal.Add("no loaded sprite set.");
      } else {
        refusal.Add("none of the sprite sets that ").Add(sources.size() == 1 ? "it names." : "they name.");
      }
      // Stops at the first missing frame, so a refusal names one frame even if more are missing.
      return refusal.Add(" Cannot load the interface's pictures.");
    }
  }
  return {};
}

/// Pages of other layouts may still show its frames.
void WithdrawSpriteSet(Tresk::UINode& node, const Tresk::UISpriteSetEntry* set) {
  // The type is checked before the static_cast, which would not notice a wrong one.
  if (node.type == Tresk::UINodeType::Sprite) {
    auto& sprite = static_cast<Tresk::UISprite&>(node);
    if (sprite.spriteSet.Get() == set) sprite.spriteSet.Set(nullptr);
  }
  // Children are visited whatever the node's own type, since a sprite can sit under any node.
  for (Tresk::UINode* child = node.FirstChild(); child; child = child->NextSibling()) {
    WithdrawSpriteSet(*child, set);
  }
}

// Clears the set from the nodes of all UI layers, both screens' included, before it is removed, so
// that no node keeps pointing to it. The walk ends early once the set's refCount is 0.
void UnloadSpriteSet(const Tresk::UISpriteSetEntry* set) {
  Tresk::UIManager& ui = *Tresk::UIGlobals::manager;
  for (int layer = 0; layer < Tresk::UIManager::kLayerCount && set->refCount > 0; ++layer) {
    WithdrawSpriteSet(ui.Layer(layer), set);
  }
  ui.RemoveSpriteSet(set);
}

}  // namespace

LayoutLoading PageLayer::LoadLayout(std::string_view packagePath, uint32_t packageId) {
  // Loading a layout twice is a success that changes nothing. Loads are not counted, so a single
  // UnloadLayout ends it.
  if (IndexOfLayout(packagePath) != Tresk::kNoIndex) return {.loaded = true, .refusal = {}};
  std::string path = LayoutPathOf(packagePath);
  std::optional<LayoutDescription> description = ReadLayout(path);
  // The refusal stays empty here, which tells an unreadable or damaged file from a layout that was
  // read and refused.
  if (!description) return {};

  // Listed before its sets are loaded, since FindMissingFrame searches only listed layouts. The
  // reference is to the pooled object, not to the array's slot.
  LayoutFile& layout = *layouts_.EmplaceBack(
      Tresk::MakePooled<LayoutFile>(pool_, pool_, HashName(packagePath), std::move(path),
                                    packageId != Tresk::kNoPackage, std::move(*description)));
  for (const std::string& resourceName : layout.description.spriteSets) {
    if (Tresk::UISpriteSetEntry* set = LoadSpriteSet(packagePath, packageId, resourceName))
      layout.spriteSets.PushBack(set);
  }
  if (Host::Message refusal = FindMissingFrame(layout); !refusal.Empty()) {
    // Takes the layout and its sets back out; it has no pages yet. The reference to the layout is
    // dead after this, but the refusal is already built.
    UnloadLayoutAt(layouts_.Size() - 1);
    return {.loaded = false, .refusal = std::move(refusal)};
  }
  // Creates a page for each section without showing it: items are built when PushPage lists the
  // page.
  for (const LayoutSection& section : layout.description.sections) {
    layout.pages.PushBack(Game::Gui().CreatePage({section.name, *this, section, layout.path}));
  }
  return {.loaded = true, .refusal = {}};
}

void PageLayer::UnloadLayout(std::string_view packagePath) {
  const int index = IndexOfLayout(packagePath);
  if (index != Tresk::kNoIndex) UnloadLayoutAt(static_cast<size_t>(index));
}

void PageLayer::UnloadAllLayouts() {
  while (!layouts_.Empty()) UnloadLayoutAt(layouts_.Size() - 1);
}

// Compares hashes of the path as given, so unloading needs the same spelling as loading.
int PageLayer::IndexOfLayout(std::string_view packagePath) const {
  const auto found = std::ranges::find(layouts_, HashName(packagePath), &LayoutFile::pathHash);
  return found != layouts_.end() ? static_cast<int>(found - layouts_.begin()) : Tresk::kNoIndex;
}

void PageLayer::UnloadLayoutAt(size_t index) {
  LayoutFile& layout = *layouts_[index];
  // Pages reach into each other as they hide, so none is destroyed before all have left.
  for (size_t i = layout.pages.Size(); i-- > 0;) RemovePage(*layout.pages[i]);
  // All pages are off the lists and without items by now. Sprite sets go after them, so that only
  // nodes of other layouts are left to lose their frames.
  layout.pages.Clear();
  while (!layout.spriteSets.Empty()) UnloadSpriteSet(layout.spriteSets.PopBack());
  // Destroys the layout, so the reference to it must not be used below.
  layouts_.Erase(index);
  CompactHeaps();
}

void PageLayer::CompactHeaps() {
  Tresk::Pools::ui.Heap().RebuildFreeLists();
  pool_.RebuildFreeLists();
}

// Covers pages that are not on screen as well, as ShowPage needs. Of two pages with the same name,
// the one from the layout loaded first is found.
Menu::CPage* PageLayer::FindPage(std::string_view name) const {
  const uint32_t hash = HashName(name);
  for (const auto& layout : layouts_) {
    for (const auto& page : layout->pages) {
      if (page->NameHash() == hash) return page.get();
    }
  }
  return nullptr;
}

PageLayer::FrameHolder PageLayer::FindSpriteFrame(std::string_view frameName) const {
  for (const auto& layout : layouts_) {
    for (Tresk::UISpriteSetEntry* set : layout->spriteSets) {
      const auto frames = set->resource->frames;
      const auto found = std::ranges::find(frames, frameName,
                                           [](const Tresk::SpriteFrame& each) { return each.name.Text(); });
      // The frame's number is its position in the set's resource, so a match at the third frame
      // gives 2.
      if (found != frames.end()) return {set, static_cast<int32_t>(found - frames.begin())};
    }
  }
  return {};
}

// Leaves the node untouched when the frame is not found, so the caller can try the other layer.
bool PageLayer::SetSpriteFrame(std::string_view frameName, Tresk::UISprite& sprite) const {
  const FrameHolder holder = FindSpriteFrame(frameName);
  if (!holder.set) return false;
  // The set goes first, as the frame number only means something within it.
  sprite.SetSpriteSet(holder.set);
  sprite.SetFrame(holder.frame);
  return true;
}

bool PageLayer::HasSpriteFrame(std::string_view frameName) const {
  return FindSpriteFrame(frameName).set != nullptr;
}

void PageLayer::ListPictureLayouts(std::vector<std::string>& paths) const {
  for (const auto& layout : layouts_) {
    // A layout with neither a package nor sets could not have brought a frame, so it is not blamed
    // for a missing one.
    if (layout->hasPackage || !layout->spriteSets.Empty()) paths.push_back(layout->path);
  }
}

// Takes in covered and fading pages too; pages in no list have no items. The pointers hold only
// until a page's items are destroyed.
void PageLayer::CollectTextNodes(Tresk::Array<Tresk::UIText*>& nodes) const {
  for (const PageList& list : lists_) {
    for (const PageEntry& entry : list) {
      for (const auto& item : entry.page->Items()) {
        if (const auto* text = item->As<Menu::CItemText>()) nodes.PushBack(&text->Text());
      }
    }
  }
}

void SetSpriteFrameByName(std::string_view frameName, Tresk::UISprite& sprite) {
  CGuiManager& gui = Game::Gui();
  // The main screen's sets win when both screens have the frame; the second's are asked only if
  // the first search fails.
  if (!gui.MainLayer().SetSpriteFrame(frameName, sprite) &&
      !gui.SecondLayer().SetSpriteFrame(frameName, sprite)) {
    sprite.SetFrame(Tresk::UISprite::kNoFrame);
  }
}
