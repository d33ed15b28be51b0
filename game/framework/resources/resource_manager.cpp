/*
 * Brings packages and UI layouts into memory, either at once or in the background, and keeps a
 * table of resolved asset pointers in step with them. A background request only marks its slot as
 * pending; Update polls the pending slots and completes those that have arrived. Both ways end in
 * the same finishing step, FinishLoading for packages and FinishUiSlot for layouts, so a slot
 * counts as loaded only from there on. Failures end the game instead of being returned to the
 * caller.
 */
#include "game/framework/resources/resource_manager.h"

#include "engine/resource/resource_manager.h"
#include "game/framework/data/data_error.h"
#include "game/framework/game.h"
#include "game/framework/resources/assets.h"
#include "game/framework/view/spawn.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/gui/layout_format.h"
#include "host/system/fatal_error.h"
#include "host/system/message.h"

using Tresk::PackageState;

namespace {

constexpr int kUiSlotCount = std::size(kUiLayouts);

Tresk::ResourceManager& Loader() { return Tresk::ResourceManager::Instance(); }

[[noreturn]] void FatalPackageError(int package) { FatalFileError(PackagePath(package), "a package"); }

// Common layouts share the main layer with the main screen's own.
PageLayer& LayerOf(const UiLayoutInfo& layout) {
  return layout.screens == UiScreens::Secondary ? Game::Gui().SecondLayer() : Game::Gui().MainLayer();
}

/// Calls `visit` with each UI slot, a screen at a time from the last screen to the first.
template <class Visit>
void InUnloadingOrder(Visit visit) {
  // With the present table the slots are visited as 6, 7, 8, 3, 4, 5, 0, 1, 2, so the common
  // packages go last, after the layouts that use their sprites.
  for (const UiScreens screens : {UiScreens::Secondary, UiScreens::Main, UiScreens::Common}) {
    for (int index = 0; index < kUiSlotCount; ++index) {
      if (kUiLayouts[index].screens == screens) visit(index);
    }
  }
}

}  // namespace

const Tresk::ResourceSlot* ResolvedAsset(int asset) {
  return IsAssetIndex(asset) ? Game::Resources().Resolved(asset) : nullptr;
}

bool CResourceManager::Init() {
  LoadGroup(PackageGroup::StartUp);
  return CManagerBase::Init();
}

void CResourceManager::Update() {
  // The factors are written once per batch, when nothing is left to wait for, since that pass
  // walks through the whole asset table.
  if (packagesPending_ && PollPackages()) {
    packagesPending_ = false;
    ApplyFakeLightFactors();
  }
  if (uiPending_ && PollUiSlots()) uiPending_ = false;
}

void CResourceManager::Shutdown() {
  CManagerBase::Shutdown();
  for (int package = 0; package < Package::kCount; ++package) UnloadPackage(package);
}

void CResourceManager::LoadPackageSync(int package) {
  PackageSlot& slot = packages_[package];
  if (slot.loaded) return;
  // A background request would otherwise bring a second copy that nothing unloads.
  Release(slot);
  slot.packageId = Loader().LoadPackageSync(PackagePath(package));
  if (slot.packageId == Tresk::kNoPackage) FatalPackageError(package);
  FinishLoading(package);
}

void CResourceManager::LoadPackageAsync(int package) {
  PackageSlot& slot = packages_[package];
  if (slot.loaded || slot.pending) return;
  slot.packageId = Loader().LoadPackageAsync(PackagePath(package));
  // A request that the loader does not accept is retried at once, which either completes the
  // package or ends the game.
  if (slot.packageId == Tresk::kNoPackage) return LoadPackageSync(package);
  slot.pending = true;
  packagesPending_ = true;
}

// The order matters: borrowed textures are put back while both the materials and the textures
// still exist, and the resolved pointers are cleared before the package goes. A single loan that
// involves this package makes all loans be undone, including those between other packages. A
// package that is merely pending skips all this and just has its request released.
void CResourceManager::UnloadPackage(int package) {
  if (packages_[package].loaded) {
    FlushDespawnedObjects();
    if (HasLoans(package)) RestoreBorrowedTextures();
    for (int asset = 0; asset < Asset::kCount; ++asset) {
      if (AssetTable()[asset].package == package) resolved_[asset] = nullptr;
    }
  }
  Release(packages_[package]);
}

// Resets only the PackageSlot part when given a UiLayoutSlot, which is why UnloadUiSlot clears
// layoutLoaded itself.
void CResourceManager::Release(PackageSlot& slot) {
  Loader().ReleasePackage(slot.packageId);
  slot = {};
}

void CResourceManager::LoadGroup(PackageGroup group) {
  for (int package = 0; package < Package::kCount; ++package) {
    if (PackageLoadGroup(package) != group) continue;
    if (group == PackageGroup::StartUp) LoadPackageSync(package);
    if (group == PackageGroup::Common) LoadPackageAsync(package);
  }
}

bool CResourceManager::PollPackages() {
  bool allArrived = true;
  for (int package = 0; package < Package::kCount; ++package) {
    if (!packages_[package].pending) continue;
    switch (Loader().GetPackageState(packages_[package].packageId)) {
      case PackageState::None: break;
      case PackageState::Loaded: FinishLoading(package); break;
      // Needs no break, because FatalPackageError does not return.
      case PackageState::Failed: FatalPackageError(package);
      default: allArrived = false;
    }
  }
  return allArrived;
}

void CResourceManager::FinishLoading(int package) {
  // Must be set before the assets are resolved: FindPackageResource returns null for a package
  // that is not loaded, so every asset would be reported as missing.
  packages_[package].loaded = true;
  packages_[package].pending = false;
  ResolvePackageAssets(package);
}

// Since a missing asset is fatal, Resolved gives a non-null pointer for each asset of a package
// that has got through here.
void CResourceManager::ResolvePackageAssets(int package) {
  for (int asset = 0; asset < Asset::kCount; ++asset) {
    const AssetInfo& info = AssetTable()[asset];
    if (info.package != package) continue;
    resolved_[asset] = FindPackageResource(package, info.name);
    if (!resolved_[asset]) {
      Host::FatalError(Host::Message()
                           .AddQuoted(PackagePath(package))
                           .Add(" is damaged: the asset ")
                           .AddQuoted(info.name)
                           .Add(" is missing from it."));
    }
  }
}

const Tresk::ResourceSlot* CResourceManager::FindPackageResource(int package, std::string_view name) const {
  return IsPackageLoaded(package) ? Loader().FindResource(packages_[package].packageId, name) : nullptr;
}

void CResourceManager::LoadUiGroup(UiGroup group, LoadMode mode) {
  for (int index = 0; index < kUiSlotCount; ++index) {
    if (kUiLayouts[index].uiGroup == group) LoadUiSlot(index, mode);
  }
}

void CResourceManager::LoadUiSlot(int index, LoadMode mode) {
  const UiLayoutInfo& layout = kUiLayouts[index];
  UiLayoutSlot& slot = uiSlots_[index];
  if (slot.loaded) return;

  if (mode == LoadMode::AtOnce) {
    // Withdraws a background request for the same slot before it is loaded again.
    Release(slot);
    if (layout.hasPackage) slot.packageId = Loader().LoadPackageSync(layout.path);
    FinishUiSlot(index, !layout.hasPackage || slot.packageId != Tresk::kNoPackage);
  } else if (!slot.pending) {
    if (layout.hasPackage) slot.packageId = Loader().LoadPackageAsync(layout.path);
    // A layout without a package becomes pending too, so that it is finished by PollUiSlots, after
    // the common packages that it relies on.
    slot.pending = true;
    uiPending_ = true;
  }
}

void CResourceManager::FinishUiSlot(int index, bool packageLoaded) {
  const UiLayoutInfo& layout = kUiLayouts[index];
  UiLayoutSlot& slot = uiSlots_[index];
  // Without its pictures or its pages the interface would leave the player before a screen that takes no
  // input.
  if (!packageLoaded) FatalFileError(layout.path, "the interface's pictures");
  slot.loaded = true;
  slot.pending = false;
  // The layer reports failure in two ways: a refusal carries its own message, while a plain "not
  // loaded" gets a general one that names the layout file.
  const LayoutLoading loading = LayerOf(layout).LoadLayout(layout.path, slot.packageId);
  if (!loading.refusal.Empty()) Host::FatalError(loading.refusal);
  slot.layoutLoaded = loading.loaded;
  if (!slot.layoutLoaded) FatalFileError(LayoutPathOf(layout.path), "the interface's pages");
}

void CResourceManager::UnloadUiSlot(int index) {
  UiLayoutSlot& slot = uiSlots_[index];
  // The layout is taken down before its package is released below. A slot that is only pending has
  // no layout yet, so just its request is dropped.
  if (slot.loaded) LayerOf(kUiLayouts[index]).UnloadLayout(kUiLayouts[index].path);
  slot.layoutLoaded = false;
  Release(slot);
}

void CResourceManager::UnloadMenuUiSlots() {
  InUnloadingOrder([this](int index) {
    if (kUiLayouts[index].uiGroup == UiGroup::Menus) UnloadUiSlot(index);
  });
}

void CResourceManager::UnloadAllUiSlots() {
  InUnloadingOrder([this](int index) { UnloadUiSlot(index); });
}

bool CResourceManager::PollUiSlots() {
  // The other layouts use the sprites of the common packages.
  if (!PollUiSlots(UiScreens::Common)) return false;
  // Kept in a variable so that the secondary screen is polled even while the main one is still
  // waiting.
  const bool mainArrived = PollUiSlots(UiScreens::Main);
  return PollUiSlots(UiScreens::Secondary) && mainArrived;
}

bool CResourceManager::PollUiSlots(UiScreens screens) {
  bool allArrived = true;
  for (int index = 0; index < kUiSlotCount; ++index) {
    if (kUiLayouts[index].screens != screens || !uiSlots_[index].pending) continue;
    // Without a package there is nothing to wait for, so such a layout is finished by the first
    // poll that reaches its screen.
    const PackageState state = kUiLayouts[index].hasPackage
                                   ? Loader().GetPackageState(uiSlots_[index].packageId)
                                   : PackageState::Loaded;
    if (state == PackageState::Queued || state == PackageState::Loading) allArrived = false;
    // A failed package is passed on as well, and FinishUiSlot turns it into the fatal error.
    if (state == PackageState::Loaded || state == PackageState::Failed)
      FinishUiSlot(index, state == PackageState::Loaded);
  }
  return allArrived;
}
