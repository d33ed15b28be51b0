/*
 * Maps asset name patterns to the functions that build their models. Mechanisms with a shape of
 * their own go to the makers of the Mechanisms namespace, while events, flocks, triggers and
 * waypoints share the plain box from Marker.
 */
#include "sample/assets/mechanisms/mechanism_makers.h"

namespace Sample {
namespace {

using namespace Mechanisms;

/// What an editor scales and colours to show an invisible mechanism.
Model Marker(const AssetRequest&) {
  Model model;
  // The box has sides of length 1, so the scale put on it is also its size.
  model.AddPart().Box({}, Vector3::One);
  return model;
}

// Some patterns overlap, and the narrower ones stand first: a go_porte_large_ name also fits
// go_porte_*, so a search from the top finds Door before Gate. Keep that order when adding
// entries.
const Recipe kRecipes[] = {
    {"*/mecanismes/go_levier_*", Lever},
    {"*/mecanismes/go_switch_*", Switch},
    {"*/mecanismes/go_serrure_*", Keyhole},
    {"*/mecanismes/go_dalle_*", Plate},
    {"*/mecanismes/go_soleil_*", SunTrigger},
    {"*/mecanismes/go_indice_01", Clue},
    {"*/mecanismes/go_indice_*", Sign},
    {"*/mecanismes/go_porte_01", Door},
    {"*/mecanismes/go_porte_large_*", Door},
    {"*/mecanismes/go_porte_*", Gate},
    {"*/go_halo_door_*", DoorHalo},
    {"*/go_halo_portal_*", DoorHalo},
    {"*/mecanismes/go_plateforme_*", Platform},
    {"*/mecanismes/go_bassin_*", Basin},
    {"*/mecanismes/go_vek_*", Hoist},
    {"*/mecanismes/go_coffre_*", Chest},
    {"*/mecanismes/go_tresor_*", Treasure},
    {"*/mecanismes/go_collectible_*", Collectible},
    {"*/mecanismes/go_cachette_*", Hideout},
    {"*/mecanismes/go_socle_*", Stand},
    {"*/mecanismes/go_statuette_*", Statue},
    {"*/mecanismes/go_poids_*", Stone},
    {"*/mecanismes/go_event_*", Marker},
    {"*/mecanismes/go_flock_*", Marker},
    {"*/mecanismes/go_trigger_*", Marker},
    {"*/mecanismes/go_waypoint_*", Marker},
};

}  // namespace

// The table lives as long as the program, so the result may simply refer to it.
Recipes MechanismRecipes() { return kRecipes; }

}  // namespace Sample
