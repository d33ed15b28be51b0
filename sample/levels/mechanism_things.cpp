/*
 * Builds each kind of mechanism from its line in the legend. The table at the end pairs a kind's
 * word with a Build function, which creates the MechanismLine that reads the shared words and then
 * lets the kind take its own and call Add. Words taken in the arguments of Add are gone before its
 * body looks for leftovers. Some events also put triggers in front of themselves, which has to
 * happen before Add because it changes the logic that Add writes.
 */
#include "sample/art/emblems.h"
#include "sample/assets/mechanisms/platform_shapes.h"
#include "sample/levels/mechanism_line.h"

namespace Sample {
namespace {

using namespace Authoring;

/// A word, and the model that it chooses.
struct Choice {
  std::string_view word;
  std::string_view model;
};

constexpr std::string_view kHeroes[] = {"averan", "oru", "vek"};
// The position is cast straight to ForceMode, so the order must follow that enum; kRotations is
// tied to PlatformRotation in the same way.
constexpr std::string_view kForceModes[] = {"opens", "closes", "toggles"};
constexpr std::string_view kRotations[] = {"left", "right", "half"};
// Indexed by TakeHero: the first is for no hero, and the rest follow the order of kHeroes.
constexpr std::string_view kCollectibleModels[] = {"collectible_all", "collectible_avw", "collectible_oru",
                                                   "collectible_vek"};
constexpr Choice kHideouts[] = {{"barrel", "cachette_tonneau"},
                                {"crate", "cachette_caisse"},
                                {"bush", "cachette_buisson"},
                                {"jar", "cachette_jarre"}};

int TakeKey(MechanismLine& m) {
  return m.Require(m.TakeOneOf(kEmblems, &Emblem::key), "a key: red, green, blue or gold");
}

int TakeAnimal(MechanismLine& m) {
  return m.Require(m.TakeOneOf(kEmblems, &Emblem::statue), "an animal: fox, frog, owl or hare");
}

/// Counted from 1; 0 when the line names none.
int TakeHero(MechanismLine& m) { return m.TakeOneOf(kHeroes).value_or(-1) + 1; }
int TakeSymbol(MechanismLine& m) { return m.TakeOneOf(kSymbols, &Sigil::name).value_or(-1) + 1; }

int IntegerOption(const SourceLine& line, std::string_view key, int fallback, int least, int most) {
  const std::optional<std::string> text = line.Option(key);
  const int value = text ? line.ToInteger(*text) : fallback;
  // Only a value from the line is checked, so a caller can use a fallback outside the range for
  // "not given": last= runs from 1 but falls back to 0.
  if (text && (value < least || value > most))
    line.Fail(std::string(key) + "= runs from " + std::to_string(least) + " to " + std::to_string(most));
  return value;
}

void Lever(MechanismLine& m) {
  const auto mode = m.TakeOneOf(kForceModes);
  m.Add("levier", LeverData(mode ? static_cast<ForceMode>(*mode) : ForceMode::Toggle));
}

void Switch(MechanismLine& m) {
  m.Add("switch", SwitchData(m.line.Option("time").has_value(), m.line.NumberOption("time", 0)));
}

void Keyhole(MechanismLine& m) { m.Add("serrure", KeyholeData(TakeKey(m))); }

void Plate(MechanismLine& m) {
  // The count from 1 is undone below: the third symbol gives 3, hence true and index 2, while no
  // symbol gives false and index 0.
  const int symbol = TakeSymbol(m);
  m.Add("dalle", PlateData(symbol != 0, std::max(symbol - 1, 0), !m.Take("quiet")));
}

void SunTrigger(MechanismLine& m) { m.Add("soleil", {MechanismKind::SunTrigger}); }

void Clue(MechanismLine& m) {
  const std::optional<std::string> text = m.line.Option("text");
  m.Add("indice_01", ClueData(TakeSymbol(m), text.has_value(), text ? m.line.ToInteger(*text) : 0));
}

// Not every level has both widths loaded. A frame hides the ends of a leaf that is too wide.
void Door(MechanismLine& m) {
  // Taken even where the frame decides, or Add would refuse the word.
  const bool askedWide = m.Take("wide");
  const bool wide = m.thing.frame ? m.thing.frame == WallLinkType::Portal : askedWide;
  const auto isLoaded = [&](std::string_view model) { return !m.level.FindObjects(model).empty(); };
  // The narrow door is used unless it is not loaded, or a wide one is both wanted and loaded. If
  // only porte_01 is loaded, "wide" still gives porte_01.
  m.Add(!isLoaded("porte_01") || (wide && isLoaded("porte_large")) ? "porte_large" : "porte_01",
        {MechanismKind::Door});
}

void Platform(MechanismLine& m) {
  using namespace Mechanisms;
  const PlatformShape& shape =
      kPlatformShapes[m.TakeOneOf(kPlatformShapes, &PlatformShape::name).value_or(0)];
  m.Add(shape.model, PlatformData(static_cast<PlatformRotation>(m.TakeOneOf(kRotations).value_or(0))));
}

void Animated(MechanismLine& m) { m.Add("bassin", {MechanismKind::Animated}); }

void Hoist(MechanismLine& m) { m.Add("vek_", {MechanismKind::SpecialVek}); }

void Chest(MechanismLine& m) { m.Add("coffre", ChestData(TakeKey(m))); }

void Treasure(MechanismLine& m) { m.Add("tresor", {MechanismKind::Treasure}); }

void Collectible(MechanismLine& m) { m.Add(kCollectibleModels[TakeHero(m)], {MechanismKind::Collectible}); }

void Hideout(MechanismLine& m) {
  const auto shape = m.TakeOneOf(kHideouts, &Choice::word);
  m.Add(shape ? kHideouts[*shape].model : "cachette", {MechanismKind::Hideout});
}

void Stand(MechanismLine& m) {
  const int animal = TakeAnimal(m);
  // The library gives the other emblems as variants only to the model whose name ends in "_01", so
  // that one is placed and the animal's index picks among them.
  m.Add("socle_01", StandData(m.Take("timed")), animal);
}

void Statue(MechanismLine& m) { m.Add("statuette_01", {MechanismKind::Statue}, TakeAnimal(m)); }

void Stone(MechanismLine& m) { m.Add("poids", {MechanismKind::Statue}); }

/// Unlike other areas, one that is drawn once covers only its tile, unless it says "room".
TriggerSource TakeZone(MechanismLine& m) {
  Thing area = m.thing;
  // "room" is tested first so that it is taken whatever the number of tiles. The size is set on a
  // copy, and the thing keeps its own line.
  if (!m.Take("room") && area.tiles.size() == 1 && !area.line.Option("size"))
    area.line = area.line.WithText("size=1,1");
  return {.corners = m.level.AreaOf(area),
          .heroFilter = TakeHero(m),
          .currentHeroOnly = !m.Take("stays"),
          .timerCondition = IntegerOption(m.line, "last", 0, 1, MechanismFormat::kLongestTimerCondition)};
}

void Trigger(MechanismLine& m) { m.Add("trigger", TriggerData(TakeZone(m))); }

// A trigger that the heroes can never leave is activated whenever it is on.
void Relay(MechanismLine& m) {
  const GridCell far = Scaled(m.level.map.GroundSize(), kCellsPerGroundCell);
  m.Add("trigger", TriggerData({.corners = {{0, 0}, {far.x, 0}, far, {0, far.z}}, .currentHeroOnly = false}));
}

/// Hands the line's inputs to new triggers, and has the mechanism itself wait for all of them.
void PutBehindZones(MechanismLine& m, const std::vector<TriggerSource>& zones) {
  // The triggers get the line's links, input mode, start state and options, while the mechanism
  // keeps only its priority and begins again without links. Add reads the logic after this, so a
  // camera stop from "show" also waits for the zones and not for the line's own inputs.
  MechanismLogic zoneLogic = std::exchange(m.logic, {.priority = m.logic.priority});
  for (const TriggerSource& zone : zones) {
    m.logic.links.push_back({m.level.NewId()});
    m.AddHelper(m.logic.links.back().inputId, zoneLogic, TriggerData(zone));
  }
}

/// An event that is drawn waits for a hero to get there.
void AddEvent(MechanismLine& m, const EventSource& event) {
  // With no tiles the event hangs on the line's own inputs, and zone words such as "stays" are
  // left for Add to refuse.
  if (!m.thing.tiles.empty()) PutBehindZones(m, {TakeZone(m)});
  m.Add("event", EventData(event));
}

void Exit(MechanismLine& m) {
  const std::vector<std::string> heroes = m.thing.ListOption("heroes");
  if (heroes.empty()) return AddEvent(m, {EventType::Victory});

  // TakeZone uses up words, so it runs once and its result is copied for each hero. Heroes 1 and 3
  // give two triggers, filtered to 1 and 3, and the event is linked to both.
  std::vector<TriggerSource> zones(heroes.size(), TakeZone(m));
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    zones[i].heroFilter = m.line.ToChoice(heroes[i], {"1", "2", "3"}) + 1;
    zones[i].currentHeroOnly = false;
  }
  PutBehindZones(m, zones);
  m.Add("event", EventData({EventType::Victory}));
}

template <EventType Type>
void Message(MechanismLine& m) {
  // Taken first so that TakeFirst cannot pick it up as the number. The number must still come
  // before the zone's words, which are taken later: "12 oru" works, but "oru 12" would hand "oru"
  // to ToInteger.
  const bool waitForObject = m.Take("found");
  AddEvent(
      m, {Type, m.line.ToInteger(m.TakeFirst()), IntegerOption(m.line, "repeat", 0, 1, 3600), waitForObject});
}

void Join(MechanismLine& m) {
  // The table's order counts, not the line's: with "oru averan", averan joins and oru is left to
  // become the zone's filter.
  const int hero = m.Require(m.TakeOneOf(kHeroes), "a hero: averan, oru or vek");
  AddEvent(m, {EventType::Player, hero + 1});
}

void Unfog(MechanismLine& m) { m.Add("event", EventData({EventType::Fog})); }

void Camera(MechanismLine& m) {
  const int preset = IntegerOption(m.line, "preset", 1, 1, MechanismFormat::kCameraPresetCount);
  m.Add("waypoint", WaypointCameraData({.followHero = m.Take("follow"),
                                        .presetIndex = static_cast<std::uint8_t>(preset - 1),
                                        .moveInTime = m.line.NumberOption("in", kBriefLook.moveInTime),
                                        .moveBackTime = m.line.NumberOption("back", kBriefLook.moveBackTime),
                                        .holdTime = m.line.NumberOption("hold", kBriefLook.holdTime)}));
}

// The function is a template argument, so each kind gets a plain function of the same signature
// that can sit in the constexpr table.
template <void (*Describe)(MechanismLine&)>
void Build(const Thing& thing, LevelBuilder& level) {
  MechanismLine line(thing, level);
  Describe(line);
}

// The options that MechanismLine reads itself; kZoned has size and last, which TakeZone reads, in
// place of model.
constexpr char kLinked[] = "when logic order model";
constexpr char kZoned[] = "when logic order size last";

constexpr ThingKind kKinds[] = {
    {"lever", Build<Lever>, kLinked},
    {"switch", Build<Switch>, "when logic order model time"},
    {"keyhole", Build<Keyhole>, kLinked},
    {"plate", Build<Plate>, kLinked},
    {"sun", Build<SunTrigger>, kLinked},
    {"clue", Build<Clue>, "when logic order model text"},
    {"door", Build<Door>, kLinked, Placing::Doorway},
    {"platform", Build<Platform>, kLinked, Placing::Chasm},
    {"animated", Build<Animated>, kLinked},
    {"hoist", Build<Hoist>, kLinked},
    {"chest", Build<Chest>},
    {"treasure", Build<Treasure>},
    {"collectible", Build<Collectible>},
    {"hideout", Build<Hideout>, "model"},
    {"stand", Build<Stand>, kLinked},
    {"statue", Build<Statue>, "model"},
    {"stone", Build<Stone>},
    {"trigger", Build<Trigger>, kZoned, Placing::Area},
    {"relay", Build<Relay>, kLinked},
    {"exit", Build<Exit>, "when logic order size last heroes", Placing::Area},
    {"dialogue", Build<Message<EventType::Dial>>, kZoned, Placing::Area},
    {"tutorial", Build<Message<EventType::Tuto>>, "when logic order size last repeat", Placing::Area},
    {"join", Build<Join>, kZoned, Placing::Area},
    {"unfog", Build<Unfog>, kLinked},
    {"camera", Build<Camera>, "when logic order model preset in hold back"},
};

}  // namespace

ThingKinds MechanismKinds() { return kKinds; }

}  // namespace Sample
