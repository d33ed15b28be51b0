#pragma once

#include <string>
#include <string_view>

/// Indices into the package table. The asset table and the per-level tables refer to packages by these.
namespace Package {

inline constexpr int kPlayers = 0;
inline constexpr int kEnemies = 1;
inline constexpr int kWallCommon = 2;
inline constexpr int kPropCommon = 3;
inline constexpr int kGroundCommon = 4;

inline constexpr int kPropCaves = 5;
inline constexpr int kPropCavesBouddha = 6;
inline constexpr int kPropCavesGuilin = 7;
inline constexpr int kPropCavesPassage = 8;
inline constexpr int kPropCavesTibet = 9;
inline constexpr int kPropCite = 10;
inline constexpr int kPropYsmer = 11;
inline constexpr int kPropYsmerExt = 12;
inline constexpr int kPropYsmerInt = 13;
inline constexpr int kPropVireon = 14;
inline constexpr int kPropDonjon = 15;
inline constexpr int kPropDonjonMaudit = 16;
inline constexpr int kPropDonjonMuraille = 17;
inline constexpr int kPropDonjonPassage = 18;
inline constexpr int kPropDonjonSouterrain = 19;
inline constexpr int kPropForest = 20;
inline constexpr int kPropLabyrinthe = 21;
inline constexpr int kPropTemple = 22;
inline constexpr int kPropTempleRenaissance = 23;
inline constexpr int kPropTempleShaolin = 24;
inline constexpr int kWallCaves = 25;
inline constexpr int kWallCite = 26;
inline constexpr int kWallYsmer = 27;
inline constexpr int kWallDonjon = 28;
inline constexpr int kWallDonjonMaudit = 29;
inline constexpr int kWallDonjonMuraille = 30;
inline constexpr int kWallDonjonPassage = 31;
inline constexpr int kWallDonjonSouterrain = 32;
inline constexpr int kWallForest = 33;
inline constexpr int kWallTemple = 34;
inline constexpr int kWallTempleRenaissance = 35;
inline constexpr int kWallTempleShaolin = 36;

// The first package of each numbered run; the runs' lengths are beside their assets in asset_table.h.
inline constexpr int kFirstGroundLayer = 37;
inline constexpr int kFirstChasm = 63;
inline constexpr int kFirstEnvironmentMap = 69;
inline constexpr int kFirstLoadingScreen = 80;
inline constexpr int kFirstGalleryPicture = 97;

inline constexpr int kCutScenes = 78;
inline constexpr int kFxCommon = 79;
inline constexpr int kGenericLoadingScreen = 96;
inline constexpr int kFonts = 127;

inline constexpr int kCount = 128;

}  // namespace Package

/// When a package is brought into memory.
enum class PackageGroup {
  StartUp,   ///< At once, while the game starts; stays until it ends.
  Common,    ///< In the background after booting; stays until the game ends.
  PerLevel,  ///< In the background, for the levels that need it.
  OnDemand,  ///< At once, one picture at a time.
};

/// "pkg_players".
std::string_view PackageName(int package);
/// "assets/datas/packages/pkg_players.rcb", relative to the data folder.
const std::string& PackagePath(int package);
PackageGroup PackageLoadGroup(int package);

/// The screens that a UI layout serves.
enum class UiScreens { Common, Main, Secondary };

/// Which UI layouts are loaded together.
enum class UiGroup {
  Resident,  ///< The fade and the HUD.
  Menus,     ///< Dropped while a level is played.
};

struct UiLayoutInfo {
  /// The package's file name; it also names the layout file, even where there is no package.
  const char* path;
  UiScreens screens;
  UiGroup uiGroup;
  bool hasPackage;
};

/// In loading order; they are unloaded a screen at a time, from the last screen to the first.
inline constexpr UiLayoutInfo kUiLayouts[] = {
    {"assets/interface/hd_platforms/common/fade_ms_ss/fade_ms_ss.rcb", UiScreens::Common, UiGroup::Resident,
     true},
    {"assets/interface/hd_platforms/common/hud_ms_ss/hud_ms_ss.rcb", UiScreens::Common, UiGroup::Resident,
     true},
    {"assets/interface/hd_platforms/common/menus_ms_ss/menus_ms_ss.rcb", UiScreens::Common, UiGroup::Menus,
     true},
    {"assets/interface/hd_platforms/fade_ms/fade_ms.rcb", UiScreens::Main, UiGroup::Resident, false},
    {"assets/interface/hd_platforms/hud_ms/hud_ms.rcb", UiScreens::Main, UiGroup::Resident, false},
    {"assets/interface/hd_platforms/menus_ms/menus_ms.rcb", UiScreens::Main, UiGroup::Menus, false},
    {"assets/interface/hd_platforms/fade_ss/fade_ss.rcb", UiScreens::Secondary, UiGroup::Resident, false},
    {"assets/interface/hd_platforms/hud_ss/hud_ss.rcb", UiScreens::Secondary, UiGroup::Resident, false},
    {"assets/interface/hd_platforms/menus_ss/menus_ss.rcb", UiScreens::Secondary, UiGroup::Menus, false},
};

/// The engine's own resources.
inline constexpr const char* kSystemPackagePath = "system.rcb";
