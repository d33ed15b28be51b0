#pragma once

#include "game/interface/pages/campaign/vireon_flight.h"

using MapRoute = Tresk::Array<VireonFlight::Waypoint>;

/// Straight from the rim of one stage button to the rim of another.
MapRoute TravelRoute(Menu::CItem& fromStage, Menu::CItem& toStage);

/// Spaces the points of the path "PATH_VIREON_<number>" evenly along the line through its first two, and
/// returns the route through them. Empty when there is no such path.
MapRoute ArrivalRoute(Menu::CItem& paths, int number);
