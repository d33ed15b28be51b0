/*
 * Gives each asset a fixed number and describes the table row behind it. Runs of similar assets
 * are stored back to back, so code reaches one of them by adding an offset to the first index of
 * its run. The runs adjoin, which means a changed count or an inserted entry would shift or
 * overlap what follows. IsAssetIndex tests a number before it is used as a row, and FindAsset goes
 * the other way, from a full name to an index.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/base/keys.h"

/// Indices into the asset table. Library files store these numbers, so the table's order never changes.
namespace Asset {

// Lies outside the table, so IsAssetIndex rejects it.
inline constexpr int kNone = -1;
// Zero is a real asset, so an index must be compared with kNone and not tested for being nonzero.
inline constexpr int kFonts = 0;

inline constexpr int kAveran = 1;
inline constexpr int kAveranCostume = 2;
inline constexpr int kOru = 3;
inline constexpr int kVek = 4;
inline constexpr int kQuolo = 5;
inline constexpr int kShadow = 6;
inline constexpr int kPlayerTarget = 7;
inline constexpr int kSunPower = 8;
inline constexpr int kVekBook = 9;
inline constexpr int kChicken = 10;
inline constexpr int kShadowAveran = 11;
inline constexpr int kShadowOru = 12;
inline constexpr int kShadowVek = 13;

// Where a figure has two sizes, the big one directly follows the small one.
inline constexpr int kPirateSmall = 14;
inline constexpr int kPirateBig = 15;
inline constexpr int kRedscarfSmall = 16;
inline constexpr int kRedscarfBig = 17;
inline constexpr int kSoldierSmall = 18;
inline constexpr int kSoldierBig = 19;
inline constexpr int kHenchmanSmall = 20;
inline constexpr int kHenchmanBig = 21;
inline constexpr int kKnife = 22;
inline constexpr int kSword1 = 23;
inline constexpr int kSword2 = 24;
inline constexpr int kLance1 = 25;
inline constexpr int kLance2 = 26;
inline constexpr int kHenchmanSmallHat = 27;
inline constexpr int kHenchmanBigHat = 28;
inline constexpr int kFootprintLeft = 29;
inline constexpr int kFootprintRight = 30;
inline constexpr int kSoldierStatic = 31;
inline constexpr int kShadowGuardSmall = 32;
inline constexpr int kShadowGuardBig = 33;

// The indices from 34 to 687 have no constant here but still pass IsAssetIndex.
inline constexpr int kBonusPage = 688;
// The keys occupy 689 to 692, one index for each key.
inline constexpr int kFirstBonusKey = 689;
/// One for each key.
inline constexpr int kBonusKeyCount = kKeyCount;
inline constexpr int kDetectionLineStart = 693;
// Stops the build if kKeyCount changes, because a fifth key would land on 693, which is already
// taken by the detection line.
static_assert(kFirstBonusKey + kBonusKeyCount == kDetectionLineStart);
inline constexpr int kDetectionLineMiddle = 694;
inline constexpr int kDetectionLineEnd = 695;
inline constexpr int kHaloDoorOpen = 696;
inline constexpr int kHaloDoorClosed = 697;
inline constexpr int kHaloPortalOpen = 698;
inline constexpr int kHaloPortalClosed = 699;
inline constexpr int kHaloBreak = 700;
inline constexpr int kHaloDiagonalBreak = 701;
inline constexpr int kHelperBox = 702;
inline constexpr int kHelperCross = 703;
inline constexpr int kHelperSphere = 704;
inline constexpr int kHelperWallLink = 705;
inline constexpr int kHelperWallPoint = 706;
inline constexpr int kHelperChasmConcave = 707;
inline constexpr int kHelperChasmConvex = 708;
inline constexpr int kHelperChasmLine = 709;
inline constexpr int kHelperChasmVoid = 710;

// The order here is Averan, Vek, Oru, while the characters above run Averan, Oru, Vek. An offset
// taken from one group does not fit the other.
inline constexpr int kDefeatBigAveran = 711;
inline constexpr int kDefeatBigVek = 712;
inline constexpr int kDefeatBigOru = 713;
inline constexpr int kDefeatSmallAveran = 714;
inline constexpr int kDefeatSmallVek = 715;
inline constexpr int kDefeatSmallOru = 716;

inline constexpr int kMaterialGroundBlend = 717;
inline constexpr int kMaterialGroundSimple = 718;
inline constexpr int kMaterialGroundInvalid = 719;
inline constexpr int kMaterialFogOfWar = 720;

// The run covers 721 to 730, so kEffectPage at 728 lies inside it.
inline constexpr int kFirstEffect = 721;
inline constexpr int kEffectCount = 10;
inline constexpr int kEffectPage = 728;

// A layer's texture and blend mask share one offset: offset 2 gives texture 733 and mask 759.
inline constexpr int kFirstGroundTexture = 731;
inline constexpr int kFirstGroundBlendMask = 757;
// Both runs have this length: 731 + 26 = 757, where the masks begin, and 757 + 26 = 783, where the
// chasm textures begin.
inline constexpr int kGroundLayerCount = 26;
inline constexpr int kFirstChasmTexture = 783;
inline constexpr int kChasmTextureCount = 6;
// Covers 789 to 797; the region textures start right after it.
inline constexpr int kFirstEnvironmentMap = 789;
inline constexpr int kEnvironmentMapCount = 9;

// The textures with which a region re-skins the shared walls and props.
inline constexpr int kBouddhaWall = 798;
inline constexpr int kBouddhaWallGloss = 799;
inline constexpr int kGuilinWall = 800;
inline constexpr int kGuilinWallGloss = 801;
inline constexpr int kGuilinLimit = 802;
inline constexpr int kCavesPassageWall = 803;
inline constexpr int kCavesPassageWallGloss = 804;
inline constexpr int kCavesPassageLimit = 805;
inline constexpr int kTibetWall = 806;
inline constexpr int kTibetWallGloss = 807;
inline constexpr int kTibetLimit = 808;
inline constexpr int kMauditWall = 809;
inline constexpr int kMauditFrieze = 810;
inline constexpr int kMurailleWall = 811;
inline constexpr int kMurailleFrieze = 812;
inline constexpr int kDonjonPassageWall = 813;
inline constexpr int kDonjonPassageFrieze = 814;
inline constexpr int kSouterrainWall = 815;
inline constexpr int kSouterrainFrieze = 816;
inline constexpr int kRenaissanceWall = 817;
inline constexpr int kRenaissanceTiles = 818;
inline constexpr int kShaolinWall = 819;
inline constexpr int kShaolinTiles = 820;

// The run can reach 836 at most, as 837 is the generic screen.
inline constexpr int kFirstLoadingScreen = 821;
inline constexpr int kGenericLoadingScreen = 837;
inline constexpr int kFirstGalleryPicture = 838;
inline constexpr int kGalleryPictureCount = 30;

// One past the last gallery picture: 838 + 30 = 868. It is a plain number, so it has to be raised
// by hand when assets are added at the end.
inline constexpr int kCount = 868;

}  // namespace Asset

// Fonts and animations share one kind, so the kind alone can't tell them apart.
enum class AssetKind { FontOrAnimation, GameObject, ParticleSystem, Material, Texture };

/// One row of the asset table.
struct AssetInfo {
  /// The resource's name inside its package: "assets/gfx/characters/go_oru".
  std::string name;
  int package = 0;
  // A row that leaves out its kind counts as a game object, although that is not the first
  // enumerator.
  AssetKind kind = AssetKind::GameObject;
  /// For a particle system, how many instances the particle pool creates in advance.
  int extra = 0;
};

/// All assets, by index.
std::span<const AssetInfo> AssetTable();

// Accepts 0 to 867, so both kNone and kCount itself are refused.
constexpr bool IsAssetIndex(int index) { return index >= 0 && index < Asset::kCount; }

/// The index of the asset with that full name. A linear search: not for every frame.
std::optional<int> FindAsset(std::string_view name);
