/*
 * Writes guards and flocks. A guard becomes a spawn element, one waypoint for each place of its
 * route, and a look-at element for each stop that has a view; they refer to one another by id. The
 * route is parsed first, which reserves the waypoint ids, then its waypoints are written, and the
 * spawn then names the first of them. The things must have their cells by then.
 */
#include <cmath>

#include "authoring/level/enemy_writer.h"
#include "sample/art/emblems.h"
#include "sample/levels/mechanism_line.h"

namespace Sample {
namespace {

using namespace Authoring;

/// In cells: how far off the look-at of a point of the compass is put.
constexpr float kLookDistance = 15;
/// The stop of a guard who has neither a route nor a wait.
constexpr char kSentryWait[] = "4";

/// A place of a route, and its stops as they are written: "2@north".
struct RoutePoint {
  int id = 0;
  GridCell cell;
  std::vector<std::string> stops;
};

EnemyPlaceSource PlaceAt(GridCell cell, const LevelBuilder& level) {
  return {cell, level.DangerZoneAt(cell)};
}

// The sine goes to x and the cosine to z, so heading 0 points down the map, to the south, and 90
// to the east. At 45 degrees both shares are 0.707 * 15, which rounds to 11 cells.
GridCell CellTowards(GridCell from, float heading) {
  const auto cells = [](float share) { return static_cast<int>(std::lround(share * kLookDistance)); };
  const float radians = heading * Tresk::DegToRad;
  return from + GridCell{cells(Tresk::SinF(radians)), cells(Tresk::CosF(radians))};
}

/// The guard's own post comes first.
std::vector<RoutePoint> ParseRoute(const Thing& guard, LevelBuilder& level) {
  // Ids are handed out while parsing, before any waypoint is written, so that a waypoint can name
  // the one after it.
  std::vector<RoutePoint> route{{level.NewId(), guard.cell, {}}};
  for (const std::string& text : guard.ListOption("route")) {
    const std::vector<std::string> fields = Split(text, ':');
    if (fields.empty()) guard.line.Fail("the route has an empty place");
    const GridCell cell = level.Find(guard.line, fields[0]).cell;
    // Compared with the place just before, the post included; a route may come back to a place
    // later on.
    if (cell == route.back().cell) guard.line.Fail("the route is at \"" + fields[0] + "\" already");
    // "door:2@north:3" is the place "door" with the stops "2@north" and "3"; "door" alone has no
    // stops.
    route.push_back({level.NewId(), cell, {fields.begin() + 1, fields.end()}});
  }
  if (const auto wait = guard.line.Option("wait")) route[0].stops = Split(*wait, ':');
  // A guard with a route but no wait keeps a post without stops.
  if (route.size() == 1 && route[0].stops.empty()) route[0].stops = {kSentryWait};
  return route;
}

/// `usualView` is for a stop that names nothing to look at.
WaypointStopSource AddStop(const SourceLine& line, std::string_view text, GridCell at,
                           std::optional<GridCell> usualView, LevelBuilder& level) {
  // Without an "@" the position is npos, and the substr below takes the whole text as the wait.
  const std::size_t sign = text.find('@');
  WaypointStopSource stop{.wait = line.ToNumber(text.substr(0, sign))};
  std::optional<GridCell> view = usualView;
  if (sign != std::string_view::npos) {
    const std::string_view target = text.substr(sign + 1);
    // A thing's name wins over a heading: "2@north" looks at a thing called "north" if there is
    // one, else at a cell in that direction.
    view = level.Named(target).empty() ? CellTowards(at, ParseHeading(line, target))
                                       : level.Find(line, target).cell;
  }
  // With no view the stop keeps the default look-at id and no element is written.
  if (view) {
    stop.lookAtId = level.NewId();
    level.Add(EnemyLookAtElement(stop.lookAtId, PlaceAt(*view, level)));
  }
  return stop;
}

void AddRoute(const Thing& guard, const std::vector<RoutePoint>& route, LevelBuilder& level) {
  const SourceLine& line = guard.line;
  const bool loop = line.Has("loop");
  // The post counts as the route's first entry, hence 3 for two places beyond it.
  if (loop && route.size() < 3) line.Fail("a loop needs a route of two places or more");
  // A guard who stays at his post, or has a face=, looks along his heading; otherwise he looks
  // towards the first place he walks to.
  const GridCell viewFromPost =
      route.size() == 1 || line.Option("face") ? CellTowards(guard.cell, guard.heading) : route[1].cell;

  for (std::size_t i = 0; i < route.size(); ++i) {
    EnemyWaypointSource waypoint{PlaceAt(route[i].cell, level)};
    // In a loop of three, entry 2 leads on to entry 0, and entry 0 comes from (0 + 3 - 1) % 3 = 2.
    // The size is added before 1 is taken off because the index is unsigned and would wrap below
    // zero. Without a loop the two ends keep their default ids.
    if (loop || i + 1 < route.size()) waypoint.nextId = route[(i + 1) % route.size()].id;
    if (loop || i > 0) waypoint.previousId = route[(i + route.size() - 1) % route.size()].id;
    waypoint.uTurnsRight = line.ToChoice(line.Option("turn").value_or("right"), {"left", "right"}) == 1;
    const auto usualView = i == 0 ? std::optional(viewFromPost) : std::nullopt;
    for (const std::string& stop : route[i].stops) {
      waypoint.stops.push_back(AddStop(line, stop, route[i].cell, usualView, level));
    }
    level.Add(EnemyWaypointElement(route[i].id, waypoint));
  }
}

/// Either of two partners may name the other.
int PartnerOf(const Thing& guard, const LevelBuilder& level) {
  if (const auto name = guard.line.Option("partner")) {
    const Thing& partner = level.Find(guard.line, *name);
    if (!partner.Is("guard") || &partner == &guard) guard.line.Fail("a partner must be another guard");
    return partner.id;
  }
  // The guard names nobody himself, so look for a thing that names him; the first in declaration
  // order wins. Identity is compared by address, so `guard` must be the entry in level.things and
  // not a copy.
  for (const Thing& other : level.things) {
    const auto name = other.line.Option("partner");
    if (name && &level.Find(other.line, *name) == &guard) return other.id;
  }
  return EnemyFormat::kNoId;
}

int KeyOf(const Thing& guard) {
  const auto name = guard.line.Option("key");
  if (!name) return kNoLevelKey;
  return guard.line.ToChoice(*name, {kEmblems[0].key, kEmblems[1].key, kEmblems[2].key, kEmblems[3].key});
}

void BuildGuard(const Thing& guard, LevelBuilder& level) {
  // The result is dropped: the call is here to reject other words. Both are read later through
  // Has().
  for (const std::string& word : guard.Arguments()) guard.line.ToChoice(word, {"big", "loop"});
  const std::vector<RoutePoint> route = ParseRoute(guard, level);
  AddRoute(guard, route, level);
  // The spawn takes the guard's own id, which is what PartnerOf returns for another guard.
  level.Add(EnemySpawnElement(guard.id, {.place = PlaceAt(guard.cell, level),
                                         .size = guard.line.Has("big") ? EnemySize::Big : EnemySize::Small,
                                         .startWaypointId = route[0].id,
                                         .partnerId = PartnerOf(guard, level),
                                         .key = KeyOf(guard)}));
}

void BuildFlock(const Thing& flock, LevelBuilder& level) {
  const int count = flock.line.ToInteger(flock.line.Option("count").value_or("4"));
  // Checked before the cast below, which would turn 256 into 0.
  if (count < 0 || count > UINT8_MAX) flock.line.Fail("count= runs from 0 to 255");
  MechanismLine(flock, level)
      .Add("flock", FlockData(flock.line.NumberOption("radius", 2), static_cast<std::uint8_t>(count)));
}

constexpr ThingKind kKinds[] = {
    {"guard", BuildGuard, "route wait key partner turn"},
    {"flock", BuildFlock, "count radius"},
};

}  // namespace

ThingKinds GuardKinds() { return kKinds; }

}  // namespace Sample
