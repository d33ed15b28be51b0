/*
 * Expands a compact list of runs into a flat table that gives an asset's name, package and kind by
 * its index. A run holds what its assets share and a string of words, one for each asset;
 * AppendRun cuts the string up and ExpandRuns joins the results in order. An asset's index is
 * therefore its word's position across all runs, which a compile-time check compares with the
 * first index written in each run. AssetTable builds the table at its first call, and FindAsset
 * searches it by full name.
 */
#include "game/framework/resources/asset_table.h"

#include <algorithm>
#include <vector>

#include "game/framework/resources/package_table.h"

namespace {

using namespace Package;

/// Consecutive assets, each named "assets/" + prefix + one of the space-separated words + suffix.
struct AssetRun {
  // Index of the first word's asset. Only the compile-time check reads it: the table itself is
  // filled by appending, so a wrong number here stops the build instead of moving an asset.
  int firstIndex = 0;
  // The package of the first word, and of the whole run unless packagePerAsset is set. Several
  // runs may name the same package, as the runs at 1, 7 and 8 do with kPlayers.
  int package = 0;
  // Holds for the whole run, so assets of another kind need a run of their own even if they share
  // the package: kPropCavesBouddha has models from 349 and textures from 798.
  AssetKind kind = AssetKind::GameObject;
  // Joined to the word with nothing in between. A folder must therefore end in a slash, while
  // "gfx/ground/chasm_" goes on into the file's name.
  std::string_view prefix;
  // Exactly one space between words and none at the end. The check counts spaces and AppendRun
  // cuts at them, and the two disagree on a trailing space: "a b " would count as three words but
  // yield two assets. An empty string would count as one and yield none.
  std::string_view words;
  // Follows the word directly and so brings its own slash or underscore, as "/envmap" and
  // "_not_po2" do.
  std::string_view suffix = "";
  // When set, the package number rises by one with each word, starting from `package`.
  bool packagePerAsset = false;
};

// Short names for the column of kinds in kRuns. This one serves both the font run at 0 and the
// animation run at 711.
constexpr AssetKind kOther = AssetKind::FontOrAnimation;
constexpr AssetKind kModel = AssetKind::GameObject;
constexpr AssetKind kEffect = AssetKind::ParticleSystem;
constexpr AssetKind kMaterial = AssetKind::Material;
constexpr AssetKind kTexture = AssetKind::Texture;

/// Textures of which each lies in a package of its own, the packages in the same order.
constexpr AssetRun TextureSeries(int firstIndex, int firstPackage, std::string_view prefix,
                                 std::string_view words, std::string_view suffix) {
  // The final true turns on packagePerAsset. A series thus takes up as many consecutive packages
  // as it has words: the nine environment maps use kFirstEnvironmentMap to kFirstEnvironmentMap +
  // 8.
  return {firstIndex, firstPackage, kTexture, prefix, words, suffix, true};
}

// clang-format off
constexpr std::string_view kChasmPieces =
    "go_gouffre_interior_01 go_gouffre_concave_01 go_gouffre_convex_01 go_gouffre_line_01 "
    "go_gouffre_line_x2_01 go_gouffre_line_x4_01 go_gouffre_line_x8_01";
// 35 words, shared by the runs at 96 and 131, which therefore end at 130 and 165. Adding or
// removing a word here changes the length of both runs, so the first indices of all later runs
// must follow: one word more moves the run at 131 to 132 and the one at 166 to 168.
constexpr std::string_view kFullWallSet =
    "go_line_01 go_line_x2_01 go_line_x4_01 go_line_x8_01 go_line_end_01 go_line_door_01 go_line_portal_01 "
    "go_line_break_01 go_line_open_01 go_line_open_x2_01 go_line_open_x4_01 go_line_open_end_01 "
    "go_line_open_trans_01 go_diago_01 go_diago_x2_01 go_diago_x4_01 go_diago_x8_01 go_diago_end_01 "
    "go_diago_door_01 go_diago_portal_01 go_diago_break_01 go_diago_open_01 go_diago_open_x2_01 "
    "go_diago_open_x4_01 go_diago_open_end_01 go_diago_open_trans_01 go_l_01 go_v_01 go_j45_left_01 "
    "go_j45_right_01 go_plus_01 go_x_01 go_t_01 go_y_01 go_pilar_01";
// Four words for each of four donjon variants, which fill 203 to 218. The set at 166 has no doors
// or portals of its own.
constexpr std::string_view kWallDoorways =
    "go_line_door_01 go_line_portal_01 go_diago_door_01 go_diago_portal_01";
// Used for four cave variants. The files lie under gfx/walls, yet their runs name the kPropCaves
// packages, so the package cannot be told from the path.
constexpr std::string_view kCaveWallTextures =
    "caves_01_wall_alpha caves_01_wall_gloss";
// Used for the four donjon variants from 809 to 816, two textures each. The order has to be the
// same for all of them, since they share this string.
constexpr std::string_view kDonjonWallTextures =
    "donjon_wall fresque_alpha";
// Used for the two temple variants, at 817 and 819.
constexpr std::string_view kTempleWallTextures =
    "temple_wall temple_wall_tiles";
// 26 words, expanded twice: the ground textures take 731 to 756 and the blend masks 757 to 782.
// Both series start at package kFirstGroundLayer, so the two textures of a layer share a package
// and lie 26 indices apart. For f_herbe, the sixth word, they are 736 and 762, both in
// kFirstGroundLayer + 5. A layer inserted in the middle would shift the packages of those after it
// as well as their indices.
constexpr std::string_view kGroundLayers =
    "a_terre_volcan b_terre_cailloux c_terre_plis d_terre_chemin e_terre_mix_herbe f_herbe g_paves "
    "h_paves_mix_terre i_dalles j_dalles_mix_terre k_paves_mix_herbe l_paves_mix_sable m_sable "
    "n_marbre_clair o_marbre_fonce p_parquet q_orichalque_1 r_orichalque_2 s_orichalque_3 t_steppe "
    "u_pierre_bleue v_paves_mini w_paves_ombre x_terre_mousse y_terre_chaos z_labo";

// Sorted by first index, without gaps or overlaps. A new run begins wherever the package, folder,
// kind or suffix changes, even if an earlier run had the same ones: kPropYsmer stops at 447,
// kPropYsmerInt takes 448 and 449, and kPropYsmer goes on at 450. Merging such runs would renumber
// assets. Where a word list spans several literals, each literal but the last must end in a space,
// or the words on both sides of the break would fuse into one.
constexpr AssetRun kRuns[] = {
    {0, kFonts, kOther, "interface/hd_platforms/fonts/", "fonts_ui"},
    {1, kPlayers, kModel, "gfx/characters/", "go_averan go_averan_yeb go_oru go_vek go_quolo go_shadow"},
    {7, kPlayers, kModel, "gfx/hud/", "go_target_player"},
    {8, kPlayers, kModel, "gfx/fxs/", "go_fx_sun_power"},
    {9, kPlayers, kModel, "gfx/characters/", "go_vek_book"},
    {10, kPropCommon, kModel, "gfx/characters/", "go_chicken"},
    {11, kPlayers, kModel, "gfx/rtc/ombres/", "go_shadow_avw go_shadow_oru go_shadow_vek"},
    {14, kEnemies, kModel, "gfx/characters/ennemis/",
     "go_pirate_s go_pirate_b go_redscarf_s go_redscarf_b go_soldier_s go_soldier_b go_henchman_s "
     "go_henchman_b go_weapon_knife_01 go_weapon_sword_01 go_weapon_sword_02 go_weapon_lance_01 "
     "go_weapon_lance_02 go_henchman_s_hat_01 go_henchman_b_hat_01"},
    {29, kEnemies, kModel, "gfx/fxs/", "go_fx_step_left go_fx_step_right"},
    {31, kEnemies, kModel, "gfx/characters/ennemis/", "go_soldier_static_s"},
    {32, kEnemies, kModel, "gfx/rtc/ombres/", "go_shadow_ens go_shadow_enb"},
    {34, kWallCommon, kModel, "gfx/walls/gabarit/",
     "go_line go_line_x2 go_line_end go_line_door go_line_break go_diago go_diago_x2 go_diago_end "
     "go_diago_door go_diago_break go_l go_v go_j45_left go_j45_right go_plus go_x go_t go_y go_pilar"},
    {53, kWallCaves, kModel, "gfx/walls/caves_01/",
     "go_line_01 go_line_02 go_line_03 go_line_04 go_line_x2_01 go_line_x2_02 go_line_x2_03 go_line_x4_01 "
     "go_line_x8_01 go_line_end_01 go_line_door_01 go_line_portal_01 go_line_break_01 go_line_open_01 "
     "go_line_open_x2_01 go_line_open_x4_01 go_line_open_end_01 go_diago_01 go_diago_02 go_diago_03 "
     "go_diago_04 go_diago_x2_01 go_diago_x2_02 go_diago_x2_03 go_diago_x4_01 go_diago_x8_01 "
     "go_diago_end_01 go_diago_door_01 go_diago_portal_01 go_diago_break_01 go_diago_open_01 "
     "go_diago_open_x2_01 go_diago_open_x4_01 go_diago_open_end_01 go_l_01 go_v_01 go_j45_left_01 "
     "go_j45_right_01 go_plus_01 go_x_01 go_t_01 go_y_01 go_pilar_01"},
    {96, kWallCite, kModel, "gfx/walls/cite_01/", kFullWallSet},
    {131, kWallYsmer, kModel, "gfx/walls/ysmer_01/", kFullWallSet},
    {166, kWallDonjon, kModel, "gfx/walls/donjon_01/",
     "go_line_01 go_line_02 go_line_x2_01 go_line_x2_02 go_line_x4_01 go_line_x4_02 go_line_x8_01 "
     "go_line_end_01 go_line_break_01 go_line_open_01 go_line_open_x2_01 go_line_open_x4_01 "
     "go_line_open_end_01 go_line_open_trans_01 go_diago_01 go_diago_02 go_diago_x2_01 go_diago_x2_02 "
     "go_diago_x4_01 go_diago_x4_02 go_diago_x8_01 go_diago_end_01 go_diago_break_01 go_diago_open_01 "
     "go_diago_open_x2_01 go_diago_open_x4_01 go_diago_open_end_01 go_diago_open_trans_01 go_l_01 go_v_01 "
     "go_j45_left_01 go_j45_right_01 go_plus_01 go_x_01 go_t_01 go_y_01 go_pilar_01"},
    {203, kWallDonjonMaudit, kModel, "gfx/walls/donjon_maudit/", kWallDoorways},
    {207, kWallDonjonMuraille, kModel, "gfx/walls/donjon_muraille/", kWallDoorways},
    {211, kWallDonjonPassage, kModel, "gfx/walls/donjon_passage/", kWallDoorways},
    {215, kWallDonjonSouterrain, kModel, "gfx/walls/donjon_souterrain/", kWallDoorways},
    {219, kWallForest, kModel, "gfx/walls/forest_01/",
     "go_line_01 go_line_02 go_line_03 go_line_04 go_line_x2_01 go_line_x2_02 go_line_x2_03 go_line_x2_04 "
     "go_line_x4_01 go_line_x8_01 go_line_end_01 go_line_portal_01 go_line_break_01 go_diago_01 go_diago_02 "
     "go_diago_03 go_diago_04 go_diago_x2_01 go_diago_x2_02 go_diago_x2_03 go_diago_x2_04 go_diago_x4_01 "
     "go_diago_x8_01 go_diago_end_01 go_diago_portal_01 go_diago_break_01 go_l_01 go_v_01 go_j45_left_01 "
     "go_j45_right_01 go_plus_01 go_x_01 go_t_01 go_y_01 go_pilar_01"},
    {254, kWallTemple, kModel, "gfx/walls/temple_01/",
     "go_line_01 go_line_x2_01 go_line_x4_01 go_line_x8_01 go_line_end_01 go_line_door_01 go_line_break_01 "
     "go_line_open_01 go_line_open_x2_01 go_line_open_x4_01 go_line_open_end_01 go_line_open_trans_01 "
     "go_diago_01 go_diago_x2_01 go_diago_x4_01 go_diago_x8_01 go_diago_end_01 go_diago_door_01 "
     "go_diago_break_01 go_diago_open_01 go_diago_open_x2_01 go_diago_open_x4_01 go_diago_open_end_01 "
     "go_diago_open_trans_01 go_l_01 go_v_01 go_j45_left_01 go_j45_right_01 go_plus_01 go_x_01 go_t_01 "
     "go_y_01 go_pilar_01"},
    {287, kWallTempleRenaissance, kModel, "gfx/walls/temple_renaissance/",
     "go_line_portal_01 go_diago_portal_01"},
    {289, kWallTempleShaolin, kModel, "gfx/walls/temple_shaolin/", "go_line_portal_01 go_diago_portal_01"},
    {291, kPropCommon, kModel, "gfx/props/commun/briques/",
     "go_stock_03x03_b_01 go_stock_05x05_b_01 go_stock_05x05_b_02 go_stock_05x05_b_03 go_stock_05x05_h_01 "
     "go_stock_05x05_h_02 go_stock_05x05_h_03 go_stock_07x07_b_01 go_stock_09x09_h_01 go_stock_09x09_m_01 "
     "go_stock_09x09_m_02 go_stock_10x05_h_01 go_stock_10x05_h_02 go_stock_10x05_m_01 go_stock_10x05_mr_01 "
     "go_stock_13x13_m_01 go_stock_15x07_b_01 go_stock_15x07_b_02 go_tente_08x04_h_01 go_tente_10x08_h_01 "
     "go_tente_10x10_h_01 go_tente_24x20_h_01 go_tente_28x28_h_01 go_brasero_01 go_brasero_halo_bb_01 "
     "go_torche_01 go_torche_halo_bb_01 go_feu_camp_01 go_feu_camp_halo_bb_01 go_lampion_01 "
     "go_lampion_halo_bb_01 go_lampion_halo_bb_02 go_lampion_halo_bb_03"},
    {324, kPropCommon, kModel, "gfx/props/commun/deco/", "go_chicken"},
    {325, kPropCaves, kModel, "gfx/props/caves_01/amas/",
     "go_amas_04x04_01 go_amas_06x06_01 go_amas_10x10_01 go_amas_16x16_01 go_amas_mur_line_01 "
     "go_amas_mur_line_02"},
    {331, kPropCaves, kModel, "gfx/props/caves_01/limits/", "go_limit_north_01 go_limit_south_01"},
    {333, kPropCaves, kModel, "gfx/props/caves_01/briques/",
     "go_rocher_05x05_h_bb_01 go_rocher_05x05_h_bb_02 go_rocher_05x05_h_bb_03 go_rocher_05x05_h_bb_04 "
     "go_rocher_09x09_m_01 go_rocher_05x05_b_01 go_rocher_05x05_b_bb_01 go_rocher_05x05_b_bb_02"},
    {341, kPropCaves, kModel, "gfx/props/caves_01/deco/", "go_lumiere_01"},
    {342, kPropCaves, kModel, "gfx/props/caves_01/gouffre/", kChasmPieces},
    {349, kPropCavesBouddha, kModel, "gfx/props/caves_bouddha/amas/",
     "go_amas_plantes_15x15_01 go_amas_plantes_20x20_01"},
    {351, kPropCavesBouddha, kModel, "gfx/props/caves_bouddha/limits/",
     "go_limit_north_01 go_limit_south_01 go_limit_east_west_01 go_limit_south_west_01 "
     "go_limit_south_east_01"},
    {356, kPropCavesBouddha, kModel, "gfx/props/caves_bouddha/briques/",
     "go_plantes_05x05_m_bb_01 go_plantes_07x07_b_01 go_plantes_15x07_m_a_01 go_plantes_15x07_m_b_01 "
     "go_plantes_15x07_m_c_01 go_scanner_08x08_b_01"},
    {362, kPropCavesBouddha, kModel, "gfx/props/caves_bouddha/deco/", "go_diaphragme_01"},
    {363, kPropCavesBouddha, kModel, "gfx/props/caves_bouddha/gouffre/", kChasmPieces},
    {370, kPropCavesGuilin, kModel, "gfx/props/caves_guilin/briques/", "go_tambour_26x26_b_01"},
    {371, kPropCavesGuilin, kModel, "gfx/props/caves_guilin/deco/",
     "go_stalag_a_01 go_stalag_b_01 go_stalag_b_02 go_stalag_b_03 go_stalag_c_01"},
    {376, kPropCavesPassage, kModel, "gfx/props/caves_passage/gouffre/", kChasmPieces},
    {383, kPropCavesTibet, kModel, "gfx/props/caves_tibet/limits/",
     "go_limit_escalier_01 go_limit_ascensiometres_01"},
    {385, kPropCavesTibet, kModel, "gfx/props/caves_tibet/briques/",
     "go_arbre_04x04_h_01 go_arbre_06x06_h_01 go_arbre_08x08_h_01"},
    {388, kPropCavesTibet, kModel, "gfx/props/caves_tibet/deco/", "go_disque_01"},
    {389, kPropCavesTibet, kModel, "gfx/props/caves_tibet/gouffre/", kChasmPieces},
    {396, kPropCite, kModel, "gfx/props/cite_01/briques/",
     "go_bibliotheque_08x02_h_01 go_buffet_11x05_b_01 go_buffet_14x05_b_01 go_bureau_10x05_b_01 "
     "go_encensoir_06x06_h_01 go_etagere_08x04_h_01 go_etagere_08x04_h_02 go_jarre_04x04_b_01 "
     "go_lion_03x03_b_01 go_lion_03x03_b_02 go_paravent_08x02_h_01 go_paravent_08x02_h_02 "
     "go_paravent_14x03_h_01 go_sofa_20x06_h_01 go_table_basse_08x08_b_01 go_table_dragon_08x08_b_01 "
     "go_vase_02x02_h_01"},
    {413, kPropCite, kModel, "gfx/props/cite_01/deco/",
     "go_carafe_01 go_dragon_01 go_dragon_02 go_lion_01 go_livres_01 go_masque_01 go_parchemin_01 "
     "go_luminaire_01 go_luminaire_halo_bb_01 go_lampe_halo_bb_01"},
    {423, kPropYsmerExt, kModel, "gfx/props/ysmer_ext/limits/",
     "go_limit_north_01 go_limit_south_01 go_limit_west_01 go_limit_east_01 go_limit_ne_01 go_limit_sw_01 "
     "go_limit_se_01"},
    {430, kPropYsmerInt, kModel, "gfx/props/ysmer_int/limits/",
     "go_limit_bibliotheque_droit_01 go_limit_bibliotheque_p30_01 go_limit_bibliotheque_m30_01"},
    {433, kPropYsmer, kModel, "gfx/props/ysmer_01/limits/",
     "go_limit_hologramme_droit_01 go_limit_hologramme_p30_01 go_limit_hologramme_m30_01 "
     "go_limit_interieur_01 go_limit_interieur_02 go_limit_usine_vireon_01 go_limit_usine_vireon_south_01"},
    {440, kPropYsmerExt, kModel, "gfx/props/ysmer_ext/limits/", "go_limit_nw_pyramide_01"},
    {441, kPropLabyrinthe, kModel, "gfx/props/labyrinthe_01/briques/", "go_scanner_08x08_b_01"},
    {442, kPropYsmer, kModel, "gfx/props/ysmer_01/briques/",
     "go_arc_mural_02x01_b_01 go_arc_mural_06x01_b_01 go_arc_mural_06x01_b_02 go_pyramide_12x12_h_01 "
     "go_pyramide_17x17_h_01 go_pyramide_21x21_h_01"},
    {448, kPropYsmerInt, kModel, "gfx/props/ysmer_int/briques/",
     "go_hologrammes_h_01 go_champ_magnetique_80x20_h_01"},
    {450, kPropYsmer, kModel, "gfx/props/ysmer_01/briques/",
     "go_champignon_15x20_h_01 go_generateur_24x14_b_01 go_tremplin_22x18_h_01 go_bassin_12x12_h_01"},
    {454, kPropYsmerInt, kModel, "gfx/props/ysmer_int/briques/", "go_matrice_12x12_h_01"},
    {455, kPropYsmer, kModel, "gfx/props/ysmer_01/gouffre/", kChasmPieces},
    {462, kPropVireon, kModel, "gfx/props/vireon/briques/", "go_vireon_01 go_vireon_shadow_01"},
    {464, kPropDonjonMaudit, kModel, "gfx/props/donjon_maudit/limits/",
     "go_limit_north_a_01 go_limit_south_a_01 go_limit_west_a_01 go_limit_east_a_01 go_limit_bridge_01 "
     "go_limit_bg_01 go_limit_pilier_a_01 go_limit_pilier_b_01 go_limit_pilier_c_01 go_limit_pilier_d_01 "
     "go_limit_suspendu_01 go_limit_vireon_01"},
    {476, kPropDonjonMaudit, kModel, "gfx/props/donjon_maudit/briques/",
     "go_ruine_08x02_b_01 go_ruine_09x02_h_01 go_ruine_10x04_b_01 go_ruine_11x02_h_01 go_ruine_16x02_h_01 "
     "go_ruine_18x02_b_01 go_ruine_25x04_m_01 go_ruine_25x12_m_01 go_mur_ruine_10x02_h_01 "
     "go_mur_ruine_14x02_h_01 go_ruine_poutre_18x05_m_01 go_ruine_noshad_08x02_b_01 "
     "go_ruine_noshad_18x02_b_01 go_corne_g_01 go_corne_d_01 go_pilier_04x04_b_01 go_pilier_06x05_h_01 "
     "go_pilier_06x06_b_01 go_pilier_06x06_b_02 go_pilier_11x12_h_01 go_pilier_14x05_b_01 "
     "go_pilier_22x12_h_01 go_portique_14x04_h_01 go_tri_pilier_21x16_h_01 go_salle_fresque_01 "
     "go_caillou_noshad_10x10_b_01"},
    {502, kPropDonjonMaudit, kModel, "gfx/props/donjon_maudit/gouffre/", kChasmPieces},
    {509, kPropDonjonPassage, kModel, "gfx/props/donjon_passage/limits/", "go_limit_escalier_01"},
    {510, kPropDonjonPassage, kModel, "gfx/props/donjon_passage/briques/",
     "go_jarre_04x04_b_01 go_bassine_06x06_b_01 go_bassine_06x06_b_02 go_etagere_12x06_h_01 "
     "go_etagere_12x06_h_02 go_sacs_riz_12x09_b_01"},
    {516, kPropDonjonMuraille, kModel, "gfx/props/donjon_muraille/limits/",
     "go_fortin_01 go_travaux_01 go_passerelle_01 go_passerelle_gauche_01 go_passerelle_droite_01"},
    {521, kPropDonjonMuraille, kModel, "gfx/props/donjon_muraille/briques/",
     "go_echafaudages_14x12_b_01 go_echafaudages_16x12_b_01 go_echafaudages_24x12_b_01 go_four_12x12_h_01 "
     "go_pierres_18x16_h_01 go_planches_24x18_h_01"},
    {527, kPropDonjonSouterrain, kModel, "gfx/props/donjon_souterrain/amas/",
     "go_amas_10x10_01 go_amas_16x10_01"},
    {529, kPropDonjonSouterrain, kModel, "gfx/props/donjon_souterrain/limits/",
     "go_limit_north_01 go_limit_south_01"},
    {531, kPropDonjonSouterrain, kModel, "gfx/props/donjon_souterrain/briques/",
     "go_fresque_30x03_h_01 go_pilier_03x03_h_a_01 go_pilier_03x03_h_b_01 go_rocher_06x06_b_01 "
     "go_rocher_06x06_b_02 go_rocher_06x06_b_03 go_rocher_07x07_b_01"},
    {538, kPropDonjonSouterrain, kModel, "gfx/props/donjon_souterrain/gouffre/", kChasmPieces},
    {545, kPropForest, kModel, "gfx/props/forest_01/amas/",
     "go_amas_04x04_01 go_amas_06x06_01 go_amas_10x10_01 go_amas_16x16_01 go_amas_30x30_01 "
     "go_amas_mur_line_01 go_amas_mur_line_02"},
    {552, kPropForest, kModel, "gfx/props/forest_01/limits/",
     "go_limit_north_01 go_limit_south_01 go_limit_south_west_01 go_limit_south_east_01 "
     "go_limit_escalier_pekin_01"},
    {557, kPropForest, kModel, "gfx/props/forest_01/briques/",
     "go_abris_09x09_b_01 go_abris_09x09_h_01 go_abris_09x09_h_02 go_abris_09x09_h_03 go_abris_10x05_h_01 "
     "go_abris_10x05_h_02 go_bambou_12x06_b_01 go_cage_07x07_b_01 go_rocher_05x05_b_01 go_rocher_09x09_h_01 "
     "go_rocher_10x05_h_01 go_rocher_10x05_m_01 go_rocher_15x07_b_01 go_rondins_10x05_b_01"},
    {571, kPropForest, kModel, "gfx/props/forest_01/deco/", "go_herbes_01 go_plantes_01"},
    {573, kPropLabyrinthe, kModel, "gfx/props/labyrinthe_01/limits/",
     "go_limit_labo_a_01 go_limit_labo_b_01 go_limit_labo_b_west_01 go_limit_labo_b_east_01 "
     "go_limit_plafonnier_01"},
    {578, kPropTemple, kModel, "gfx/props/temple_01/briques/",
     "go_charrette_10x05_b_01 go_charrette_10x05_b_02 go_passage_diago_15x15_m_01 "
     "go_passage_line_18x03_m_01 go_puits_06x06_b_01 go_chambre_15x12_h_01 go_chambre_25x12_h_01 "
     "go_chambre_32x12_h_01 go_chambre_49x12_h_01 go_entrepot_24x15_h_01 go_entrepot_27x15_h_01 "
     "go_entrepot_33x15_h_01 go_arbuste_08x08_h_01 go_arbuste_08x08_h_02"},
    {592, kPropTempleRenaissance, kModel, "gfx/props/temple_renaissance/limits/",
     "go_limit_north_01 go_limit_south_01 go_limit_south_portal_01 go_limit_corner_01 go_limit_fog_01"},
    {597, kPropTempleRenaissance, kModel, "gfx/props/temple_renaissance/briques/",
     "go_jarre_04x04_b_01 go_stele_06x02_h_01"},
    {599, kPropTempleShaolin, kModel, "gfx/props/temple_shaolin/limits/",
     "go_limit_north_01 go_limit_south_01 go_limit_north_portal_01 go_limit_south_portal_01 "
     "go_limit_corner_01 go_limit_bg_01"},
    {605, kPropTempleShaolin, kModel, "gfx/props/temple_shaolin/briques/",
     "go_lion_05x05_h_01 go_lion_05x05_h_sym_01 go_jarre_04x04_b_01"},
    {608, kPropCommon, kModel, "gfx/props/commun/mecanismes/",
     "go_coffre_01 go_indice_01 go_event_01 go_flock_01 go_poids_01 go_cachette_tonneau_01 "
     "go_cachette_caisse_01 go_serrure_01 go_levier_01 go_dalle_01 go_socle_01 go_socle_02 go_socle_03 "
     "go_socle_04 go_statuette_01 go_statuette_02 go_statuette_03 go_statuette_04 go_soleil_01 go_switch_01 "
     "go_trigger_01 go_waypoint_camera_01 go_plateforme_cross_01 go_plateforme_l_01 go_plateforme_line_01 "
     "go_plateforme_t_01 go_tresor_01 go_collectible_all_01 go_collectible_avw_01 go_collectible_oru_01 "
     "go_collectible_vek_01"},
    {639, kPropCaves, kModel, "gfx/props/caves_01/mecanismes/", "go_porte_01 go_porte_large_01"},
    {641, kPropCavesBouddha, kModel, "gfx/props/caves_bouddha/mecanismes/", "go_cachette_buisson_01"},
    {642, kPropCavesTibet, kModel, "gfx/props/caves_tibet/mecanismes/", "go_vek_ascensionneurs_01"},
    {643, kPropCite, kModel, "gfx/props/cite_01/mecanismes/",
     "go_porte_01 go_porte_large_01 go_cachette_jarre_01 go_indice_a_01 go_indice_b_01 go_indice_c_01"},
    {649, kPropYsmer, kModel, "gfx/props/ysmer_01/mecanismes/",
     "go_indice_01 go_porte_01 go_porte_large_01"},
    {652, kPropYsmerInt, kModel, "gfx/props/ysmer_int/mecanismes/", "go_porte_salle_holo_01"},
    {653, kPropYsmer, kModel, "gfx/props/ysmer_01/mecanismes/",
     "go_porte_hangar_01 go_cachette_01 go_levier_01 go_dalle_01 go_plateforme_cross_01 go_plateforme_l_01 "
     "go_plateforme_line_01 go_plateforme_t_01 go_socle_01 go_socle_02 go_socle_03 go_socle_04 "
     "go_statuette_01 go_statuette_02 go_statuette_03 go_statuette_04 go_soleil_01 go_switch_01"},
    {671, kPropDonjon, kModel, "gfx/props/donjon_01/mecanismes/", "go_porte_01 go_porte_large_01"},
    {673, kPropDonjonMaudit, kModel, "gfx/props/donjon_maudit/mecanismes/", "go_porte_large_01"},
    {674, kPropDonjonMuraille, kModel, "gfx/props/donjon_muraille/mecanismes/", "go_porte_prison_01"},
    {675, kPropDonjonPassage, kModel, "gfx/props/donjon_passage/mecanismes/",
     "go_porte_large_01 go_cachette_jarre_01"},
    {677, kPropDonjonSouterrain, kModel, "gfx/props/donjon_souterrain/mecanismes/",
     "go_porte_01 go_porte_large_01"},
    {679, kPropForest, kModel, "gfx/props/forest_01/mecanismes/",
     "go_porte_large_01 go_porte_cage_01 go_cachette_buisson_01"},
    {682, kPropTemple, kModel, "gfx/props/temple_01/mecanismes/", "go_porte_01"},
    {683, kPropTempleRenaissance, kModel, "gfx/props/temple_renaissance/mecanismes/",
     "go_bassin_01 go_porte_large_01 go_cachette_jarre_01"},
    {686, kPropTempleShaolin, kModel, "gfx/props/temple_shaolin/mecanismes/",
     "go_porte_large_01 go_cachette_jarre_01"},
    {688, kFxCommon, kModel, "gfx/fxs/",
     "go_fx_bonus_page go_fx_bonus_key_01 go_fx_bonus_key_02 go_fx_bonus_key_03 go_fx_bonus_key_04"},
    {693, kEnemies, kModel, "gfx/helpers/",
     "go_helper_fx_target_start go_helper_fx_target_middle go_helper_fx_target_end"},
    {696, kPropCommon, kModel, "gfx/props/commun/mecanismes/halo/",
     "go_halo_door_open go_halo_door_closed go_halo_portal_open go_halo_portal_closed"},
    {700, kWallCommon, kModel, "gfx/props/commun/mecanismes/halo/", "go_halo_break go_halo_diago_break"},
    {702, kWallCommon, kModel, "gfx/helpers/",
     "go_helper_box go_helper_cross go_helper_sphere go_helper_wall_link go_helper_wall_point "
     "go_helper_chasm_concave go_helper_chasm_convex go_helper_chasm_line go_helper_chasm_void"},
    {711, kCutScenes, kOther, "gfx/rtc/animations/",
     "defeat_b_avw defeat_b_vek defeat_b_oru defeat_s_avw defeat_s_vek defeat_s_oru"},
    {717, kGroundCommon, kMaterial, "gfx/ground/common/",
     "material_blend material_simple material_invalid material_fog_of_war"},
    {721, kFxCommon, kEffect, "gfx/fxs/",
     "fx_smoke_earth fx_jar_01_in fx_bush_01_in fx_bush_blue_in fx_jar_01_out fx_dalle_01_activated "
     "fx_petale_glow fx_page fx_statuette fx_hud_objects"},
    TextureSeries(731, kFirstGroundLayer, "gfx/ground/", kGroundLayers, "/ground"),
    TextureSeries(757, kFirstGroundLayer, "gfx/ground/", kGroundLayers, "/blend_masks"),
    TextureSeries(783, kFirstChasm, "gfx/ground/chasm_",
        "caves caves_bouddha caves_tibet ysmer donjon_maudit donjon_souterrain", "/ground_chasm"),
    TextureSeries(789, kFirstEnvironmentMap, "gfx/env_maps/env_",
        "1_foret 2_grotte_a 3_grotte_b 4_temple 5_souterrain 6_cite_interdite 7_desert 8_ysmer_a 9_ysmer_b", "/envmap"),
    {798, kPropCavesBouddha, kTexture, "gfx/walls/caves_bouddha/textures/", kCaveWallTextures},
    {800, kPropCavesGuilin, kTexture, "gfx/walls/caves_guilin/textures/", kCaveWallTextures},
    {802, kPropCavesGuilin, kTexture, "gfx/props/caves_guilin/limits/textures/", "caves_limit_alpha"},
    {803, kPropCavesPassage, kTexture, "gfx/walls/caves_passage/textures/", kCaveWallTextures},
    {805, kPropCavesPassage, kTexture, "gfx/props/caves_passage/limits/textures/", "caves_limit_alpha"},
    {806, kPropCavesTibet, kTexture, "gfx/walls/caves_tibet/textures/", kCaveWallTextures},
    {808, kPropCavesTibet, kTexture, "gfx/props/caves_tibet/limits/textures/", "caves_limit_alpha"},
    {809, kPropDonjonMaudit, kTexture, "gfx/walls/donjon_maudit/textures/", kDonjonWallTextures},
    {811, kPropDonjonMuraille, kTexture, "gfx/walls/donjon_muraille/textures/", kDonjonWallTextures},
    {813, kPropDonjonPassage, kTexture, "gfx/walls/donjon_passage/textures/", kDonjonWallTextures},
    {815, kPropDonjonSouterrain, kTexture, "gfx/walls/donjon_souterrain/textures/", kDonjonWallTextures},
    {817, kPropTempleRenaissance, kTexture, "gfx/walls/temple_renaissance/textures/", kTempleWallTextures},
    {819, kPropTempleShaolin, kTexture, "gfx/walls/temple_shaolin/textures/", kTempleWallTextures},
    TextureSeries(821, kFirstLoadingScreen, "gfx/rtc/background/textures/bg_",
        "01_foret 02_grotte_bleue 03_grotte_beige 04_temple_shaolin 05_temple_renaissance 06_souterrain "
        "07_cite_interdite 08_muraille 09_grotte_verte 10_labyrinthe 11_temple_maudit 12_grotte_grise "
        "13_ysmer 14_foret_nuit 15_temple_shaolin_nuit 16_muraille_nuit loading", "_not_po2"),
    TextureSeries(838, kFirstGalleryPicture, "interface/hd_platforms/menus_ms/sprites/gal_bg_",
        "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30", "_not_po2"),
};
// clang-format on

constexpr int kEffectInstances[Asset::kEffectCount] = {6, 1, 1, 1, 1, 8, 1, 1, 4, 4};

// Walks the runs in order and compares each stated first index with the number of words before it.
// It looks at counts alone: two words swapped within a run, a misspelt name or a wrong package
// still pass, although the swap exchanges the indices of two assets.
constexpr bool RunsCoverEveryIndexOnce() {
  // The index that the next run has to start at, which is also the number of assets counted so
  // far.
  int next = 0;
  for (const AssetRun& run : kRuns) {
    // Catches a gap, an overlap and a run out of order alike, since all three make the stated
    // index differ from the running count.
    if (run.firstIndex != next) return false;
    // One word more than there are spaces. The run at 1 has five spaces, hence six assets, and the
    // next run must start at 7; "fonts_ui" has none and counts as one.
    next += static_cast<int>(std::ranges::count(run.words, ' ')) + 1;
  }
  // The last run has no successor to expose a wrong length, so its end is compared with the total:
  // 838 plus 30 pictures is 868.
  return next == Asset::kCount;
}
// Makes an edit to a word list fail the build until the later first indices and Asset::kCount
// agree with it. Without it, a forgotten index would go unnoticed, and constants such as
// Asset::kFirstEffect would point at other assets.
static_assert(RunsCoverEveryIndexOnce());

// Adds one entry for each word at the end of the table. It never looks at run.firstIndex, so the
// entries get the right indices only if the earlier runs have been appended already, in order.
void AppendRun(const AssetRun& run, std::vector<AssetInfo>& table) {
  // A copy, because the run is constant and a series counts its package upwards.
  int package = run.package;
  // `start` is where the next word begins. It has no step in the loop's head, as the step depends
  // on the length of the word just cut.
  for (size_t start = 0; start < run.words.size();) {
    // From `start` up to the next space. For the last word, find returns npos; less `start` it is
    // still far greater than what remains, and substr cuts the length to the end of the string. In
    // "go_fx_step_left go_fx_step_right" the first pass takes 15 characters from 0 and the second
    // the 16 from 16.
    const std::string_view word = run.words.substr(start, run.words.find(' ', start) - start);
    // The fifth blend mask, for example, becomes
    // "assets/gfx/ground/e_terre_mix_herbe/blend_masks". `extra` is not given here and keeps its
    // default; ExpandRuns sets it afterwards for the effects.
    table.push_back(
        {std::string("assets/").append(run.prefix).append(word).append(run.suffix), package, run.kind});
    // After the entry is added, so that the first word gets run.package itself.
    if (run.packagePerAsset) ++package;
    // Skips the word and the space after it. Behind the last word there is no space, and `start`
    // ends one past the size: 33 for a string of 32 characters. The loop therefore has to compare
    // with less-than, not with inequality.
    start += word.size() + 1;
  }
}

// Works in two passes: first the names, packages and kinds from the runs, then the extra number
// that only the particle effects have.
std::vector<AssetInfo> ExpandRuns() {
  std::vector<AssetInfo> table;
  // The final size is known from the compile-time check, so the vector never has to grow and move
  // its strings.
  table.reserve(Asset::kCount);
  // The order of kRuns decides the indices, so the runs must be appended from first to last.
  for (const AssetRun& run : kRuns) AppendRun(run, table);
  // Only possible once all runs are in, because it writes to entries by index. The numbers in
  // kEffectInstances go by position with the words of the effect run at 721: fx_smoke_earth gets 6
  // and fx_dalle_01_activated, the sixth, gets 8. An effect added or moved there needs the same
  // change in that array.
  for (int i = 0; i < Asset::kEffectCount; ++i) table[Asset::kFirstEffect + i].extra = kEffectInstances[i];
  return table;
}

}  // namespace

// The position in the span is the asset's index. The span refers to storage that lives until the
// program ends, so it may be kept, and later calls give the same entries.
std::span<const AssetInfo> AssetTable() {
  // Built during the first call, which so bears the cost of making all 868 names. The language
  // lets only one thread do this while others wait, and the table is constant from then on.
  static const std::vector<AssetInfo> table = ExpandRuns();
  return table;
}

// Takes the full name with "assets/" in front and the suffix at the end:
// "assets/gfx/hud/go_target_player" gives 7. Index 0 is a valid answer, for the font, so test
// whether the result holds a value and not whether the number is zero.
std::optional<int> FindAsset(std::string_view name) {
  const std::span<const AssetInfo> table = AssetTable();
  // Compares the names one after another, by exact characters and case. An unknown name costs a
  // pass over the whole table, so a caller that needs an asset often does better to keep the
  // index.
  const auto found = std::ranges::find(table, name, &AssetInfo::name);
  if (found == table.end()) return std::nullopt;
  // The distance from the beginning is the index, as the table has no gaps. It is below 868, so
  // the narrowing to int loses nothing.
  return static_cast<int>(found - table.begin());
}
