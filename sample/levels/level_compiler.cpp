/*
 * Compiles the text of one level into the bytes of its file. The lines are sorted into sections;
 * legend lines and map symbols become things; the things get their places; then the ground, the
 * walls, the chasms, the camera zones, the things' build functions and the decoration work on the
 * shared LevelBuilder, whose output is written last. The order matters: placing may refer to any
 * declared thing, and building reads the final places.
 */
#include "sample/levels/level_compiler.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "game/framework/progress/campaign_sequence.h"
#include "host/system/fatal_error.h"
#include "sample/levels/passes.h"

namespace Sample {
namespace {

constexpr std::string_view kSettingWords[] = {"walls",   "chasms",   "patches", "lighting",
                                              "scatter", "sprinkle", "seed"};
// The outer spaces matter: CheckOptions looks for a name with a space on either side.
constexpr std::string_view kCommonOptions = " name face at shift ";
/// What symbols mean unless the legend says otherwise. Small letters are spots.
const std::map<char, std::string_view> kDefaultLegend = {
    {'1', "hero"},       {'2', "hero"},   {'3', "hero"},        {'+', "frame"},
    {'^', "frame wide"}, {'%', "breach"}, {'*', "collectible"}, {'$', "treasure"}};
/// Nobody can stand in the strip that a wall hides from the camera, which just reaches the next tile's
/// middle.
constexpr GridCell kOutOfWallShadow{0, -2};
/// From one hero to the next, when only the first is drawn.
constexpr int kHeroSpacing = 4;

struct Sections {
  // Returns the first line that starts with the word, or null. The pointer leads into `settings`,
  // so it lives as long as the Sections.
  const SourceLine* Setting(std::string_view word) const {
    const auto found =
        std::ranges::find_if(settings, [&](const SourceLine& line) { return line.Word(0) == word; });
    return found != settings.end() ? &*found : nullptr;
  }

  SourceLines map, legend, settings, solution;
};

Sections SplitIntoSections(const SourceLines& source) {
  Sections sections;
  SourceLines* current = &sections.map;
  for (const SourceLine& line : source) {
    const std::string& first = line.Word(0);
    // The two headings switch the section and are not stored. Setting words count only inside the
    // legend; in the map or the solution such a line is kept as it stands.
    if (first == "legend" || first == "solution") {
      current = first == "legend" ? &sections.legend : &sections.solution;
    } else if (current == &sections.legend && std::ranges::count(kSettingWords, first) > 0) {
      sections.settings.push_back(line);
    } else {
      current->push_back(line);
    }
  }
  // LevelMap needs at least one row, for its smallest indent and for its error line.
  if (sections.map.empty()) Host::FatalError("A level's source must start with its map.");
  return sections;
}

const ThingKind& KindOf(const SourceLine& line) {
  std::string known;
  for (const ThingKinds kinds : {BasicKinds(), MechanismKinds(), GuardKinds()}) {
    for (const ThingKind& kind : kinds) {
      if (line.Word(1) == kind.word) return kind;
      // Gathered along the way, so that the message can list each kind that was tried.
      known.append(" ").append(kind.word);
    }
  }
  line.Fail("\"" + line.Word(1) + "\" is none of the kinds:" + known);
}

void CheckOptions(const SourceLine& line, const ThingKind& kind) {
  const std::string allowed = std::string(kCommonOptions) + kind.options + " ";
  for (const std::string& word : line.Words()) {
    const std::size_t equals = word.find('=');
    if (equals != std::string::npos &&
        allowed.find(" " + word.substr(0, equals) + " ") == std::string::npos) {
      line.Fail("\"" + word + "\" is none of this kind's options:" + allowed);
    }
  }
}

void Declare(LevelBuilder& level, const SourceLine& line) {
  const ThingKind& kind = KindOf(line);
  CheckOptions(line, kind);
  const std::string& name = line.Word(0);
  // Tested once, before anything is added, so the several tiles of one symbol can share its name.
  // An alias that is already in use counts as taken too.
  if (!level.Named(name).empty()) line.Fail("\"" + name + "\" is already taken");
  const std::vector<Tile> tiles = name.size() == 1 ? level.map.TilesOf(name[0]) : std::vector<Tile>();
  // A longer name cannot be drawn, so it may lack a place; Place then puts it at hero "1".
  if (name.size() == 1 && tiles.empty() && !line.Option("at"))
    line.Fail("\"" + name + "\" is not on the map");

  const auto add = [&](std::vector<Tile> drawn) {
    // This may move the whole vector, so hold no pointer or reference to a thing across a call of
    // Declare.
    level.things.push_back({line, &kind, name, level.NewId(), std::move(drawn), {}, 0, {}});
  };
  // An area drawn with two symbols is one thing with two tiles. Another kind drawn three times
  // becomes three things, which "c.1" to "c.3" tell apart in reading order.
  if (tiles.empty() || kind.placing == Placing::Area) return add(tiles);
  for (const Tile tile : tiles) add({tile});
}

void DeclareImpliedThings(LevelBuilder& level) {
  for (const Tile tile : level.map.Tiles()) {
    const char symbol = level.map.At(tile);
    const std::string name(1, symbol);
    // Declare takes all tiles of a symbol at once, so the second "k" on the map finds its name
    // known and is skipped.
    if (level.map.IsTerrain(tile) || !level.Named(name).empty()) continue;
    const auto standard = kDefaultLegend.find(symbol);
    const bool isStandard = standard != kDefaultLegend.end();
    // The cast is needed because islower is undefined for a negative char.
    if (!isStandard && !std::islower(static_cast<unsigned char>(symbol)))
      level.map.Fail(tile, "the legend lacks \"" + name + "\"");
    // The symbol gets the legend line it could have had: "^" becomes "^ frame wide", an unlisted
    // "k" becomes "k spot".
    Declare(level, level.map.LineOf(tile).WithText(name + " " +
                                                   std::string(isStandard ? standard->second : "spot")));
  }
}

/// The game makes all three heroes in every level, so each needs a start.
void DeclareMissingHeroes(LevelBuilder& level) {
  const auto first = std::ranges::find_if(level.things, [](const Thing& thing) { return thing.Is("hero"); });
  if (first == level.things.end()) level.map.Fail({}, "no hero is drawn");
  // A copy, since Declare below grows the vector that `first` points into.
  const Thing leader = *first;
  int offset = kHeroSpacing;
  for (const std::string name : {"1", "2", "3"}) {
    if (!level.Named(name).empty()) continue;
    Declare(level, leader.line.WithText(name + " hero at=" + leader.name +
                                        " shift=" + std::to_string(offset) + ",0"));
    // The missing heroes go to either side of the leader: if only "2" is drawn, "1" stands at +4
    // cells and "3" at -4.
    offset = -offset;
  }
}

void PlaceOnTile(Thing& thing, const LevelBuilder& level) {
  const Tile tile = thing.tiles[0];
  thing.cell = LevelMap::CellOf(tile);
  // Must come before the next line, which reads the frame.
  if (thing.kind->placing == Placing::Doorway) FitIntoWall(thing, level);
  const bool staysPut = thing.frame || thing.kind->placing == Placing::Chasm || thing.Is("prop");
  // A wall on the tile to the south hides this one's lower part, so the thing moves two cells
  // north. Frames, chasms and props stay in the middle.
  if (!staysPut && level.map.IsWall(tile + kSouth)) thing.cell = thing.cell + kOutOfWallShadow;
}

void Place(Thing& thing, const LevelBuilder& level) {
  const SourceLine& line = thing.line;
  const std::optional<std::string> at = line.Option("at");
  // With a comma at= is a tile and replaces what was drawn; without one it is a name, which counts
  // only for a thing that is not drawn.
  if (at && at->find(',') != std::string::npos) thing.tiles = {ParsePair(line, *at)};
  if (!thing.tiles.empty()) {
    PlaceOnTile(thing, level);
  } else if (at) {
    const Thing& anchor = level.Find(line, *at);
    // Among things with at=, the anchor must be declared before those that refer to it.
    if (anchor.tiles.empty()) line.Fail("\"" + *at + "\" has no place yet");
    thing.tiles = anchor.tiles;
    // The anchor's cell already includes its own shift and its move out of a wall's shadow.
    thing.cell = anchor.cell;
  } else {
    thing.cell = level.Find(line, "1").cell;
  }
  // Counted in cells, not tiles, and applied last; the thing's tiles stay as they are.
  if (const auto shift = line.Option("shift")) thing.cell = thing.cell + ParsePair(line, *shift);
  if (const auto face = line.Option("face")) thing.heading = ParseHeading(line, *face);
}

void PlaceThings(LevelBuilder& level) {
  // What is drawn comes first, and what has no place at all last, since each may refer to the others.
  const auto rank = [](const Thing* thing) {
    return !thing->tiles.empty() ? 0 : thing->line.Option("at") ? 1 : 2;
  };
  // Pointers are sorted and not the things, because names such as "c.2" depend on the order of
  // `things`. The sort is stable, so equal ranks keep the order of declaration.
  std::vector<Thing*> order;
  for (Thing& thing : level.things) order.push_back(&thing);
  std::ranges::stable_sort(order, {}, rank);
  for (Thing* thing : order) Place(*thing, level);
  for (const Thing& thing : level.things) {
    if (thing.kind->placing != Placing::Chasm || thing.tiles.empty()) continue;
    // Set does not check its tile, and at= can name one beyond the drawing.
    if (level.map.Contains(thing.tiles[0])) level.map.Set(thing.tiles[0], Symbol::kChasm);
  }
}

void Decorate(LevelBuilder& level, const Sections& sections) {
  for (const SourceLine& setting : sections.settings) {
    if (setting.Word(0) == "lighting") SetLighting(level, setting);
    if (setting.Word(0) == "scatter") Scatter(level, setting);
    if (setting.Word(0) == "sprinkle") Sprinkle(level, setting);
  }
}

}  // namespace

CompiledLevel CompileLevel(const SourceLines& source, int number) {
  const Sections sections = SplitIntoSections(source);
  LevelBuilder level(LevelMap(sections.map), number);
  if (const SourceLine* seed = sections.Setting("seed"))
    level.random.seed += static_cast<std::uint32_t>(seed->Integer(1));
  // BestObjects ranks by the wall style, so it must be known before anything is built.
  ChooseWallStyle(level, sections.Setting("walls"));

  // The legend goes first so that it overrides the default meaning of a symbol; the missing heroes
  // go last because they need a leader.
  for (const SourceLine& line : sections.legend) Declare(level, line);
  DeclareImpliedThings(level);
  DeclareMissingHeroes(level);
  PlaceThings(level);

  AddGround(level, sections.Setting("patches"));
  AddWalls(level);
  AddChasms(level, sections.Setting("chasms"));
  AddCameraZones(level);
  // A build function may add elements but not things, which would upset this loop.
  for (const Thing& thing : level.things) thing.kind->build(thing, level);
  Decorate(level, sections);
  // Braces are evaluated from left to right, so the path and the bytes are made before `level` is
  // moved away.
  return {Authoring::LevelPath(level.World(), level.Level()), WriteLevel(level.output), std::move(level),
          sections.solution};
}

std::vector<std::string> LevelSourceFiles() { return ListSources("sources/levels"); }

int LevelNumberOf(std::string_view file) {
  const std::string name(file.substr(file.rfind('/') + 1));
  // "sources/levels/07_cave.txt" gives "07_cave.txt" and then 7. Without leading digits atoi
  // returns 0, which the range check refuses.
  const int number = std::atoi(name.c_str());
  if (number < 1 || number > kLevelCount)
    Host::FatalError("%s: the name must start with a level's number.", name.c_str());
  return number;
}

}  // namespace Sample
