/*
 * Gives each package index its name, its file path and the moment at which it is loaded. The
 * functions take the indices of namespace Package, so the name table must keep the order of those
 * constants; the static_assert checks only the number of entries. Paths are derived from the names
 * once and shared from then on. The load group is worked out from the ranges that the constants
 * form instead of being stored per package.
 */
#include "game/framework/resources/package_table.h"

#include <array>
#include <iterator>

namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "pkg_players", "pkg_enemies", "pkg_wall_common", "pkg_prop_common", "pkg_ground_common",

    "pkg_prop_caves01", "pkg_prop_caves_bouddha", "pkg_prop_caves_guilin", "pkg_prop_caves_passage",
    "pkg_prop_caves_tibet", "pkg_prop_cite01", "pkg_prop_ysmer01", "pkg_prop_ysmer_ext", "pkg_prop_ysmer_int",
    "pkg_prop_vireon", "pkg_prop_donjon01", "pkg_prop_donjon_maudit", "pkg_prop_donjon_muraille",
    "pkg_prop_donjon_passage", "pkg_prop_donjon_souterrain", "pkg_prop_forest01", "pkg_prop_labyrinthe01",
    "pkg_prop_temple01", "pkg_prop_temple_renaissance", "pkg_prop_temple_shaolin",

    "pkg_wall_caves01", "pkg_wall_cite01", "pkg_wall_ysmer01", "pkg_wall_donjon01", "pkg_wall_donjon_maudit",
    "pkg_wall_donjon_muraille", "pkg_wall_donjon_passage", "pkg_wall_donjon_souterrain", "pkg_wall_forest01",
    "pkg_wall_temple01", "pkg_wall_temple_renaissance", "pkg_wall_temple_shaolin",

    "pkg_ground_tex_a", "pkg_ground_tex_b", "pkg_ground_tex_c", "pkg_ground_tex_d", "pkg_ground_tex_e",
    "pkg_ground_tex_f", "pkg_ground_tex_g", "pkg_ground_tex_h", "pkg_ground_tex_i", "pkg_ground_tex_j",
    "pkg_ground_tex_k", "pkg_ground_tex_l", "pkg_ground_tex_m", "pkg_ground_tex_n", "pkg_ground_tex_o",
    "pkg_ground_tex_p", "pkg_ground_tex_q", "pkg_ground_tex_r", "pkg_ground_tex_s", "pkg_ground_tex_t",
    "pkg_ground_tex_u", "pkg_ground_tex_v", "pkg_ground_tex_w", "pkg_ground_tex_x", "pkg_ground_tex_y",
    "pkg_ground_tex_z",

    "pkg_ground_chasm_caves01", "pkg_ground_chasm_cavesbo", "pkg_ground_chasm_cavesti",
    "pkg_ground_chasm_ysmer01", "pkg_ground_chasm_donjonma", "pkg_ground_chasm_donjonso",

    "pkg_envmap_forest", "pkg_envmap_cavea", "pkg_envmap_caveb", "pkg_envmap_temple", "pkg_envmap_souterrain",
    "pkg_envmap_cite", "pkg_envmap_desert", "pkg_envmap_ysmera", "pkg_envmap_ysmerb",

    "pkg_rtc", "pkg_fx_common",

    "pkg_loading_screen_01", "pkg_loading_screen_02", "pkg_loading_screen_03", "pkg_loading_screen_04",
    "pkg_loading_screen_05", "pkg_loading_screen_06", "pkg_loading_screen_07", "pkg_loading_screen_08",
    "pkg_loading_screen_09", "pkg_loading_screen_10", "pkg_loading_screen_11", "pkg_loading_screen_12",
    "pkg_loading_screen_13", "pkg_loading_screen_14", "pkg_loading_screen_15", "pkg_loading_screen_16",
    "pkg_loading_screen",

    "Pkg_Gallery_01", "Pkg_Gallery_02", "Pkg_Gallery_03", "Pkg_Gallery_04", "Pkg_Gallery_05",
    "Pkg_Gallery_06", "Pkg_Gallery_07", "Pkg_Gallery_08", "Pkg_Gallery_09", "Pkg_Gallery_10",
    "Pkg_Gallery_11", "Pkg_Gallery_12", "Pkg_Gallery_13", "Pkg_Gallery_14", "Pkg_Gallery_15",
    "Pkg_Gallery_16", "Pkg_Gallery_17", "Pkg_Gallery_18", "Pkg_Gallery_19", "Pkg_Gallery_20",
    "Pkg_Gallery_21", "Pkg_Gallery_22", "Pkg_Gallery_23", "Pkg_Gallery_24", "Pkg_Gallery_25",
    "Pkg_Gallery_26", "Pkg_Gallery_27", "Pkg_Gallery_28", "Pkg_Gallery_29", "Pkg_Gallery_30",

    "pkg_fonts",
};
// clang-format on
static_assert(std::size(kNames) == Package::kCount);

// The name's case carries over into the path: index 97 gives
// "assets/datas/packages/Pkg_Gallery_01.rcb".
std::array<std::string, Package::kCount> MakePaths() {
  std::array<std::string, Package::kCount> paths;
  for (int i = 0; i < Package::kCount; ++i)
    paths[i].append("assets/datas/packages/").append(kNames[i]).append(".rcb");
  return paths;
}

}  // namespace

// The index is not checked; it must lie in 0 to 127.
std::string_view PackageName(int package) { return kNames[package]; }

const std::string& PackagePath(int package) {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // returned reference.
  static const std::array<std::string, Package::kCount> paths = MakePaths();
  return paths[package];
}

PackageGroup PackageLoadGroup(int package) {
  using namespace Package;
  // These three must be tested first, because they lie inside the ranges below: 78 and 79 would
  // otherwise count as per-level packages, and 127 as an on-demand one.
  if (package == kCutScenes || package == kFxCommon || package == kFonts) return PackageGroup::StartUp;
  if (package <= kGroundCommon) return PackageGroup::Common;
  // What remains is 5 to 77 and 80 to 126. For example 37, the first ground layer, is per-level,
  // while 96 and 97 are on demand. A package added to the table must land on the right side of
  // these bounds.
  return package < kFirstLoadingScreen ? PackageGroup::PerLevel : PackageGroup::OnDemand;
}
