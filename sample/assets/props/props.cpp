/*
 * Maps the names of props to the functions that make them, and adds three plain markers for helper
 * objects. The table holds no logic: a search takes the first row whose pattern fits the full
 * name, so the order of rows is part of the meaning. Makers get the whole request, which lets one
 * function serve several rows.
 */
#include "sample/assets/props/prop_makers.h"

namespace Sample {
namespace {

using namespace Props;

// Markers show only while a level is edited, or in place of a model that is missing.
constexpr Color kMarkerColor = Rgb(0xE8E8E8);

Model BoxMarker(const AssetRequest&) {
  Model model;
  model.AddPart().Paint(kMarkerColor).Box({}, {0.2f, 0.2f, 0.2f});
  return model;
}

Model CrossMarker(const AssetRequest&) {
  Model model;
  // Two flat bars of equal height cross at the origin, one along x and one along z.
  model.AddPart().Paint(kMarkerColor).Box({}, {0.6f, 0.06f, 0.1f}).Box({}, {0.1f, 0.06f, 0.6f});
  return model;
}

Model BallMarker(const AssetRequest&) {
  Model model;
  model.AddPart().Paint(kMarkerColor).Ball({}, 0.25f);
  return model;
}

constexpr Recipe kRecipes[] = {
    {"*halo_bb*", Halo},
    {"*/go_vireon_shadow_*", GliderShadow},
    {"*/go_vireon_*", Glider},
    {"*/go_limit_vireon_*", Glider},
    {"*/go_limit_*", Backdrop},
    {"*/forest_01/amas/*", Grove},
    {"*/go_amas_plantes_*", Bushes},
    {"*/go_amas_*", Outcrop},
    {"*/go_rocher_*", Boulder},
    {"*/go_caillou_*", Boulder},
    {"*/go_pierres_*", Boulder},
    {"*/go_stalag_*", Stalagmites},
    {"*/go_corne_*", Stalagmites},
    {"*/go_lumiere_*", Crystals},
    {"*/go_arbre_*", Tree},
    {"*/go_arbuste_*", Tree},
    {"*/go_plantes_*", Bushes},
    {"*/go_herbes_*", Grass},
    {"*/go_bambou_*", Reeds},
    {"*/go_rondins_*", Logs},
    {"*/go_planches_*", Logs},
    {"*/go_stock_*", Stores},
    {"*/go_sacs_*", Sacks},
    {"*/go_jarre_*", Jar},
    {"*/go_vase_*", Jar},
    {"*/go_carafe_*", Jar},
    {"*/go_encensoir_*", Jar},
    {"*/go_buffet_*", Table},
    {"*/go_bureau_*", Table},
    {"*/go_table_*", Table},
    {"*/go_sofa_*", Table},
    {"*/go_bibliotheque_*", Shelves},
    {"*/go_etagere_*", Shelves},
    {"*/go_paravent_*", Screen},
    {"*/go_livres_*", Books},
    {"*/go_parchemin_*", Books},
    {"*/go_charrette_*", Cart},
    {"*/go_cage_*", Cage},
    {"*/go_brasero_*", Brazier},
    {"*/go_torche_*", Brazier},
    {"*/go_feu_camp_*", CampFire},
    {"*/go_lampion_*", Lantern},
    {"*/go_luminaire_*", Lantern},
    {"*/go_tente_*", Tent},
    {"*/go_abris_*", Tent},
    {"*/go_chambre_*", House},
    {"*/go_entrepot_*", House},
    {"*/go_four_*", House},
    {"*/go_pilier_*", Pillar},
    {"*/go_tri_pilier_*", Pillar},
    {"*/go_portique_*", Archway},
    {"*/go_passage_*", Archway},
    {"*/go_arc_mural_*", Archway},
    {"*/go_ruine_*", Ruin},
    {"*/go_mur_ruine_*", Ruin},
    {"*/go_stele_*", Stele},
    {"*/go_fresque_*", Stele},
    {"*/go_salle_fresque_*", Stele},
    {"*/go_masque_*", Stele},
    {"*/go_lion_*", Monument},
    {"*/go_dragon_*", Monument},
    {"*/go_bassin_*", Basin},
    {"*/go_bassine_*", Basin},
    {"*/go_puits_*", Basin},
    {"*/go_echafaudages_*", Scaffold},
    {"*/go_travaux_*", Scaffold},
    {"*/go_fortin_*", GuardPost},
    {"*/go_passerelle_*", GuardPost},
    {"*/go_pyramide_*", Obelisk},
    {"*/go_hologrammes_*", Machine},
    {"*/go_champ_*", Machine},
    {"*/go_matrice_*", Machine},
    {"*/go_generateur_*", Machine},
    {"*/go_champignon_*", Machine},
    {"*/go_tremplin_*", Machine},
    {"*/go_scanner_*", FloorSeal},
    {"*/go_diaphragme_*", FloorSeal},
    {"*/go_disque_*", FloorSeal},
    {"*/go_tambour_*", FloorSeal},
    {"*/go_helper_cross", CrossMarker},
    {"*/go_helper_sphere", BallMarker},
    {"*/go_helper_*", BoxMarker},
};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run.
Recipes PropRecipes() { return kRecipes; }

}  // namespace Sample
