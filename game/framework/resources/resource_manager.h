#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "game/base/manager_base.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/resources/package_table.h"

struct TexturePatchSet;
namespace Tresk {
class Property;
class TTexture;
struct ResourceSlot;
}  // namespace Tresk

enum class LoadMode { AtOnce, Background };

/// Loads the packages of the package table and the UI layouts, and resolves the assets of the loaded
/// packages. A package or a UI layout that cannot be loaded, or a package that lacks one of its assets, is a
/// fatal data error. assets.h has the short way to an asset.
class CResourceManager : public CManagerBase {
 public:
  CResourceManager() : CManagerBase(UpdatePriority::Logic) {}

  /// Loads the start-up packages.
  bool Init() override;
  /// Finishes the background loads that have arrived.
  void Update() override;
  void Shutdown() override;

  /// Requests for a package that is loaded, or already on its way, are ignored.
  void LoadPackageSync(int package);
  void LoadPackageAsync(int package);
  /// Also withdraws a request. Objects made from the package's assets must have been despawned.
  void UnloadPackage(int package);
  /// The start-up group at once, the common group in the background. The others are never loaded whole.
  void LoadGroup(PackageGroup group);

  bool IsPackageLoaded(int package) const { return packages_[package].loaded; }
  /// Whether a batch of background loads has yet to finish.
  bool ArePackagesPending() const { return packagesPending_; }

  /// Null while the asset's package is not loaded.
  const Tresk::ResourceSlot* Resolved(int asset) const { return resolved_[asset]; }
  /// Any resource of a loaded package, by its exact name; null when there is none.
  const Tresk::ResourceSlot* FindPackageResource(int package, std::string_view name) const;

  void LoadUiGroup(UiGroup group, LoadMode mode);
  void UnloadMenuUiSlots();
  void UnloadAllUiSlots();
  bool IsUiPending() const { return uiPending_; }

  /// Writes the level lighting's two fake-light factors into the materials of every loaded model.
  void ApplyFakeLightFactors();
  /// Gives the materials of every loaded model that texture as their environment map.
  void ApplyEnvironmentMap(int asset);
  void ApplyTexturePatches(const TexturePatchSet& set);
  /// Undoes the two operations above. Unloading a package that took part in them does so too.
  void RestoreBorrowedTextures();

 private:
  struct PackageSlot {
    bool loaded = false;
    bool pending = false;
    /// The engine's; 0 for none.
    uint32_t packageId = 0;
  };

  struct UiLayoutSlot : PackageSlot {
    bool layoutLoaded = false;
  };

  /// A material's texture that has been replaced with one from another package.
  struct BorrowedTexture {
    Tresk::Property* property = nullptr;
    Tresk::TTexture* ownTexture = nullptr;
    int borrower = 0;
    int lender = 0;
  };

  void FinishLoading(int package);
  void ResolvePackageAssets(int package);
  bool PollPackages();
  static void Release(PackageSlot& slot);

  void LoadUiSlot(int index, LoadMode mode);
  void UnloadUiSlot(int index);
  void FinishUiSlot(int index, bool packageLoaded);
  bool PollUiSlots();
  bool PollUiSlots(UiScreens screens);

  void LendTexture(Tresk::Property* property, int textureAsset, int modelAsset);
  bool HasLoans(int package) const;

  bool packagesPending_ = false;
  bool uiPending_ = false;
  std::array<PackageSlot, Package::kCount> packages_;
  std::array<UiLayoutSlot, std::size(kUiLayouts)> uiSlots_;
  std::array<const Tresk::ResourceSlot*, Asset::kCount> resolved_ = {};
  std::vector<BorrowedTexture> borrowed_;
};
