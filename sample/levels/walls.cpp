/*
 * Turns the walls drawn on a level's map into wall links with one style for the level.
 * ChooseWallStyle has to run first, because FitIntoWall picks a frame from the pieces that the
 * chosen style has. FitIntoWall then marks the things that stand in a wall, and AddWalls comes
 * last, since the tracer cuts a gap for each thing that has a frame. The tracer keeps unit steps
 * between ground cells in a map, removes those under frames and joins the rest into the longest
 * straight links it can.
 */
#include <algorithm>
#include <map>

#include "game/world/walls/wall_style_table.h"
#include "sample/levels/passes.h"

namespace Sample {
namespace {

using namespace Symbol;
using Link = WallLinkType;

struct StyleName {
  std::string_view word;
  WallStyleId id = WallStyleId::None;
  std::string_view folder;
};

/// A level that names no style gets the first that it has loaded.
constexpr StyleName kStyles[] = {
    {"ysmer", WallStyleId::Ysmer, "ysmer_01"},
    {"cite", WallStyleId::Cite, "cite_01"},
    {"renaissance", WallStyleId::TempleRenaissance, "temple_renaissance"},
    {"shaolin", WallStyleId::TempleShaolin, "temple_shaolin"},
    {"maudit", WallStyleId::DungeonMaudit, "donjon_maudit"},
    {"muraille", WallStyleId::DungeonMuraille, "donjon_muraille"},
    {"passage", WallStyleId::DungeonPassage, "donjon_passage"},
    {"souterrain", WallStyleId::DungeonSouterrain, "donjon_souterrain"},
    {"caves", WallStyleId::Cave, "caves_01"},
    {"forest", WallStyleId::Forest, "forest_01"},
    {"temple", WallStyleId::Temple, "temple_01"},
    {"donjon", WallStyleId::Dungeon, "donjon_01"},
};

// The result of the search is dereferenced at once, so the id must be one that AllWallStyles
// lists; None is not a valid argument unless it is listed there.
const CWallStyle& StyleOf(WallStyleId id) { return *std::ranges::find(AllWallStyles(), id, &CWallStyle::id); }

bool HasPiece(WallStyleId id, WallPieceKind kind) { return StyleOf(id).Pieces(kind).count > 0; }

bool IsLoaded(const LevelBuilder& level, WallStyleId id) {
  // Piece lists with a count of 0 are passed over, as they have no first asset to ask about. For
  // the others the first asset stands for the whole list.
  return std::ranges::all_of(StyleOf(id).pieceLists, [&](const WallPieceList& pieces) {
    return pieces.count == 0 || level.IsResident(pieces.firstAsset);
  });
}

Link FrameOf(const Thing& thing, WallStyleId style) {
  if (thing.Is("breach")) return Link::Break;
  const bool hasDoor = HasPiece(style, WallPieceKind::LineDoor);
  const bool hasPortal = HasPiece(style, WallPieceKind::LinePortal);
  if (!hasDoor && !hasPortal) thing.line.Fail("these walls have no frames");
  // With both kinds of frame the door is the default and the option "wide" asks for the portal.
  // With only one kind, that one is used whatever the line says.
  return hasPortal && (!hasDoor || thing.line.Has("wide")) ? Link::Portal : Link::Door;
}

/// Turns the drawing into links. It works on the ground's cells, of which the tiles' middles are every other.
class WallTracer {
 public:
  explicit WallTracer(LevelBuilder& level) : level_(level) {}

  std::vector<Authoring::WallLinkSource> Trace() {
    // The order matters: CutFrame erases steps, so the whole drawing must be joined before it, and
    // runs may only be followed once the frames have made their gaps. Frames therefore come first
    // in the list of links.
    for (const Tile tile : level_.map.Tiles()) JoinNeighbours(tile);
    for (const Thing& thing : level_.things) {
      if (thing.frame) CutFrame(thing);
    }
    for (const auto& [step, type] : steps_) {
      const GridCell from{std::get<0>(step), std::get<1>(step)};
      const int direction = std::get<2>(step);
      // A step whose start is passed through belongs to a run that began earlier, so only the
      // first step of a run makes a link.
      if (!RunsThrough(from, direction)) AddLink(from, EndOfRun(from, direction), type);
    }
    // This empties links_, and steps_ stays filled, so a tracer is good for one Trace.
    return std::move(links_);
  }

 private:
  // Four of the eight directions are enough, since a join is stored only from the end it starts
  // at. The constants below are indices into this array and must keep its order.
  static constexpr GridCell kDirections[] = {kEast, kSouth, {1, 1}, {1, -1}};
  static constexpr int kAlongX = 0, kAlongZ = 1, kFalling = 2, kRising = 3;
  /// From a ground cell to its neighbour in one of the directions.
  using Step = std::tuple<int, int, int>;

  bool IsStraight(Tile tile) const {
    const char symbol = level_.map.At(tile);
    return level_.IsWallOrFrame(tile) && symbol != kRisingWall && symbol != kFallingWall;
  }

  bool AreJoined(Tile tile, int direction) const {
    const Tile other = tile + kDirections[direction];
    // Straight joins accept frames as well as walls, so that a wall first runs on through a
    // doorway and CutFrame finds steps to erase there. Diagonal joins need two walls, of which at
    // least one is drawn with the matching slope.
    if (direction == kAlongX || direction == kAlongZ) return IsStraight(tile) && IsStraight(other);
    const char slope = direction == kFalling ? kFallingWall : kRisingWall;
    const LevelMap& map = level_.map;
    return map.IsWall(tile) && map.IsWall(other) && (map.At(tile) == slope || map.At(other) == slope);
  }

  void JoinNeighbours(Tile tile) {
    const GridCell cell = LevelMap::GroundCellOf(tile);
    for (int direction = 0; direction < std::ssize(kDirections); ++direction) {
      if (!AreJoined(tile, direction)) continue;
      const GridCell offset = kDirections[direction];
      const bool low = level_.map.At(tile) == kLowWall || level_.map.At(tile + offset) == kLowWall;
      // Neighbouring tiles lie two ground cells apart, so one join is two steps: from this tile's
      // middle to the cell between, and from there to the other middle.
      for (const GridCell from : {cell, cell + offset})
        steps_[{from.x, from.z, direction}] = low ? Link::OpenWall : Link::Wall;
    }
    // A wall tile that joins nothing still gets a single step along x, or it would vanish. Degree
    // sees only the joins stored so far; the rising one that ends here starts at another tile,
    // which may not have been visited yet, so it is tested directly.
    if (level_.map.IsWall(tile) && Degree(cell) == 0 && !AreJoined(tile + Tile{-1, 1}, kRising)) {
      steps_[{cell.x, cell.z, kAlongX}] = Link::Wall;
    }
  }

  const Link* StepFrom(GridCell cell, int direction) const {
    const auto found = steps_.find({cell.x, cell.z, direction});
    return found != steps_.end() ? &found->second : nullptr;
  }

  int Degree(GridCell cell) const {
    int degree = 0;
    for (int direction = 0; direction < std::ssize(kDirections); ++direction) {
      // Counts the steps that start here and those that end here, so a straight wall gives 2 at
      // its inner cells and 1 at its ends.
      degree += (StepFrom(cell, direction) != nullptr) +
                (StepFrom(cell - kDirections[direction], direction) != nullptr);
    }
    return degree;
  }

  /// Whether a link in that direction passes the cell without needing a point there.
  bool RunsThrough(GridCell cell, int direction) const {
    const Link* before = StepFrom(cell - kDirections[direction], direction);
    const Link* after = StepFrom(cell, direction);
    // A degree of 2 means that nothing but these two steps touches the cell. A corner, a branch or
    // a change between low and full wall ends the run.
    return before && after && *before == *after && Degree(cell) == 2;
  }

  GridCell EndOfRun(GridCell cell, int direction) const {
    // The starting cell is not tested, as the caller has found that it is no through point. Three
    // tiles in a row with middles at x 0, 2 and 4 hold steps from 0, 1, 2 and 3, and become one
    // link from 0 to 4.
    do {
      cell = cell + kDirections[direction];
    } while (RunsThrough(cell, direction));
    return cell;
  }

  void CutFrame(const Thing& thing) {
    const Tile tile = thing.tiles[0];
    // The same preference for x as in FitIntoWall, so that the gap and the thing's heading agree.
    const int direction =
        level_.map.IsWall(tile + kWest) && level_.map.IsWall(tile + kEast) ? kAlongX : kAlongZ;
    const int length = (thing.frame == Link::Break ? WallFormat::kBreakLength : WallFormat::kFrameLength) /
                       kCellsPerGroundCell;
    const GridCell from = LevelMap::GroundCellOf(tile) - Scaled(kDirections[direction], length / 2);
    GridCell cell = from;
    for (int i = 0; i < length; ++i, cell = cell + kDirections[direction]) {
      // The step before an inner cell has just been erased, so a plain wall leaves a degree of 1
      // there; more means that another wall meets the frame, and 0 that the wall has ended. The
      // frame's two end cells are not checked, so walls may meet there. An erase that removes
      // nothing also fails, which catches a frame overlapping another.
      if ((i > 0 && Degree(cell) != 1) || steps_.erase({cell.x, cell.z, direction}) == 0) {
        level_.map.Fail(tile, "a doorway needs two tiles of wall on each side, the nearer one plain: ##D##");
      }
    }
    AddLink(from, cell, *thing.frame);
  }

  void AddLink(GridCell from, GridCell to, Link type) {
    // Called only to advance the generator, whose new state is stored with the link. The order in
    // which links are added thus decides which state each one gets.
    RandomFloat01(level_.random);
    links_.push_back({LevelMap::CellOfGround(from), LevelMap::CellOfGround(to), type, level_.wallStyle,
                      level_.random.state});
  }

  LevelBuilder& level_;
  std::map<Step, Link> steps_;
  std::vector<Authoring::WallLinkSource> links_;
};

}  // namespace

void ChooseWallStyle(LevelBuilder& level, const SourceLine* setting) {
  const auto* style = std::ranges::find_if(kStyles, [&](const StyleName& candidate) {
    // Without a setting the order of kStyles decides between several loaded styles.
    return setting ? candidate.word == setting->Word(1) : IsLoaded(level, candidate.id);
  });
  if (setting && style == std::end(kStyles)) setting->Fail("there is no such style of wall");
  // The search by word does not look at what is loaded, hence this second check.
  if (setting && !IsLoaded(level, style->id)) setting->Fail("these walls are not loaded in this level");
  level.wallStyle = style->id;
}

std::string_view RegionFolder(WallStyleId style) {
  return std::ranges::find(kStyles, style, &StyleName::id)->folder;
}

void FitIntoWall(Thing& thing, const LevelBuilder& level) {
  const Tile tile = thing.tiles[0];
  const bool alongX = level.map.IsWall(tile + kWest) && level.map.IsWall(tile + kEast);
  const bool alongZ = level.map.IsWall(tile + kNorth) && level.map.IsWall(tile + kSouth);
  // A thing that is not between two walls keeps its heading and gets no frame, so the tracer
  // leaves the walls alone there.
  if (!alongX && !alongZ) return;
  thing.frame = FrameOf(thing, level.wallStyle);
  thing.heading = alongX ? 0 : 90;
}

void AddWalls(LevelBuilder& level) {
  std::vector<Authoring::WallLinkSource> links = WallTracer(level).Trace();
  level.Add(Authoring::WallElement(level.NewId(), std::move(links)));
}

}  // namespace Sample
