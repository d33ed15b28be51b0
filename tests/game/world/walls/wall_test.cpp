/*
 * Tests how a wall turns points and links into pieces, posts, grid flags, saved bytes and scene
 * objects. The fixture keeps a wall apart from the level's and starts its links at point 0,
 * normally the hub. Pieces and posts are derived data: a link's type and style take effect when
 * the topology is rebuilt, and stamping, layouts and visuals then read what that produced.
 * Expected footprints are written as strings with one character per grid cell.
 */
#include "game/world/walls/wall.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/graphics/material/render_mesh_instance.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/resources/assets.h"
#include "game/framework/view/spawn.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/walls/wall_style_table.h"
#include "tests/support/damage.h"
#include "tests/support/near.h"
#include "tests/support/test_level.h"

namespace {

using Kind = WallPieceKind;
using Type = WallLinkType;
using Style = WallStyleId;

// The middle of the 60 by 60 grid that Stamped allocates, which leaves room for links in all eight
// directions.
constexpr GridCell kHub{30, 30};

/// A wall of its own beside the level's, with a first point that every link starts from.
class Walls : public testing::Test {
 protected:
  Walls() { Reset(); }

  void Reset() {
    wall.Clear();
    wall.AddPoint(kHub);
  }

  WallLink& Link(GridCell offset, Type type = Type::Wall, Style style = Style::Cite) {
    // The far point is added first, because a link refers to its ends by index. The style is set
    // after the link exists, so the rebuild has to come last. The returned reference stays usable
    // while further links are added, until the wall is cleared.
    WallLink& link = *wall.AddLink(0, wall.AddPoint(kHub + offset).index, type);
    link.style = style;
    wall.RebuildTopology();
    return link;
  }

  /// The kind of each piece, and how many grid cells along x from the hub its origin lies.
  using Layout = std::vector<std::pair<Kind, int>>;
  static Layout LayoutOf(const WallLink& link) {
    Layout layout;
    for (const auto& piece : link.Pieces())
      layout.emplace_back(piece->kind, WorldToCell(piece->transform.position).x - kHub.x);
    return layout;
  }

  /// Rows of '#' for the cells that have the flag, from `first` to `last` relative to the hub.
  std::string Stamped(VoxelCellFlags flag, GridCell first, GridCell last) {
    // A fresh grid for each call, so the picture holds this wall's flags and nothing from the
    // level or an earlier stamp.
    CVoxel grid;
    grid.Allocate(60, 60);
    wall.StampStaticFootprint(grid);
    std::string rows;
    for (int z = first.z; z <= last.z; ++z) {
      if (z > first.z) rows += ' ';
      for (int x = first.x; x <= last.x; ++x)
        rows += grid.GetCellFlags(kHub + GridCell{x, z}) & flag ? '#' : '.';
    }
    return rows;
  }
  std::string CentreLine(VoxelCellFlags flag, int length) { return Stamped(flag, {0, 0}, {length, 0}); }

  const WallPoint& Hub() const { return *wall.Points().front(); }

  // Declared before the wall, so that the game outlives it.
  Testing::TestLevel level{"1"};
  CWall wall{0};
};

TEST_F(Walls, OnlyAlignedLinksOfTheRightLengthAreBuilt) {
  const struct {
    GridCell offset;
    Type type;
    int direction;
    bool buildable;
  } cases[] = {{{9, 0}, Type::Wall, 0, true},      {{8, 0}, Type::Wall, 0, false},
               {{6, 3}, Type::Wall, -1, false},    {{0, 0}, Type::Wall, -1, false},
               {{-6, 6}, Type::Wall, 5, true},     {{0, -18}, Type::Door, 2, true},
               {{0, 15}, Type::Door, 6, false},    {{12, -12}, Type::Break, 1, true},
               {{-12, 0}, Type::Portal, 4, false}, {{9, 0}, static_cast<Type>(9), 0, false}};
  for (const auto& [offset, type, direction, buildable] : cases) {
    SCOPED_TRACE(testing::Message() << offset.x << "," << offset.z);
    Reset();
    const WallLink& link = Link(offset, type);
    EXPECT_EQ(link.Direction(), direction);
    EXPECT_EQ(link.IsBuildable(), buildable);
    // A link that cannot be built leaves no trace: no piece, no post at the hub and no blocked
    // cell.
    EXPECT_EQ(!link.Pieces().empty(), buildable);
    EXPECT_EQ(Hub().Post().has_value(), buildable);
    EXPECT_EQ(CentreLine(CellFlag::WalkBlocked, 0), buildable ? "#" : ".");
  }
}

TEST_F(Walls, AreLaidWithTheLongestPiecesFirst) {
  // Walls are laid in units of 3 cells, with the first unit centred 3 cells from the hub. A link
  // of 12 has 12 / 3 - 1 = 3 units, split into 2 + 1, so the second piece starts at 3 + 2 * 3 = 9.
  EXPECT_EQ(LayoutOf(Link({12, 0})), (Layout{{Kind::LineX2, 3}, {Kind::Line, 9}}));
  // 42 / 3 - 1 = 13 units, split into 8 + 4 + 1; the pieces start at 3, at 3 + 24 = 27 and at 27 +
  // 12 = 39.
  EXPECT_EQ(LayoutOf(Link({-42, 42})),
            (Layout{{Kind::DiagoX8, -3}, {Kind::DiagoX4, -27}, {Kind::Diago, -39}}));
  EXPECT_EQ(LayoutOf(Link({-18, 0}, Type::Door)), (Layout{{Kind::LineDoor, -3}}));
  EXPECT_EQ(LayoutOf(Link({0, 12}, Type::OpenWall, Style::Forest)),
            (Layout{{Kind::LineX2, 0}, {Kind::Line, 0}}));
  // A style number that is not in the table gives no pieces.
  EXPECT_TRUE(Link({0, -12}, Type::Wall, static_cast<Style>(77)).Pieces().empty());
}

TEST_F(Walls, PiecesPointAlongTheirLink) {
  for (const GridCell step : kWallSteps) {
    const WallLink& link = Link({step.x * 9, step.z * 9});
    // A cell is 0.2 wide, so 0.6 is one unit of 3 cells. A link of 9 is a single double piece that
    // starts at cell 3, and its second unit must fall on cell 6. Diagonal models lie along +x and
    // +z at once, hence the z part.
    const Tresk::Vector3 secondCell{0.6f, 0, link.IsDiagonal() ? 0.6f : 0};
    EXPECT_TRUE(Testing::IsNear(TransformPoint(link.Pieces()[0]->transform, secondCell),
                                CellCentre(kHub + GridCell{step.x * 6, step.z * 6})));
  }
}

TEST_F(Walls, OpenWallsRiseToSharedPostsOrTaperOff) {
  const WallLink& open = Link({9, 0}, Type::OpenWall);
  EXPECT_EQ(open.Pieces().size(), 1u);
  EXPECT_EQ(Hub().Post()->kind, Kind::LineOpenEnd);
  // A full wall now shares the hub, so its post is a tall one and the open wall needs a transition
  // piece to climb to it.
  Link({0, 9});
  EXPECT_EQ(LayoutOf(open), (Layout{{Kind::LineOpenTrans, 3}, {Kind::LineOpen, 6}}));
  // Sight is blocked for two cells beside each end point, at 0 to 2 and 7 to 9, and is free over
  // the low stretch between.
  EXPECT_EQ(CentreLine(CellFlag::SightBlocked, 9), "###....###");

  Reset();
  const WallLink& rocks = Link({12, 0}, Type::OpenWall, Style::Cave);
  // This style tapers off with end pieces of its own instead of a post, so both ends are open and
  // nothing along the link blocks sight.
  EXPECT_EQ(LayoutOf(rocks), (Layout{{Kind::LineOpenEnd, 3}, {Kind::LineOpen, 6}, {Kind::LineOpenEnd, 9}}));
  EXPECT_TRUE(Hub().IsOpenEnd());
  EXPECT_FALSE(Hub().Post());
  EXPECT_EQ(CentreLine(CellFlag::SightBlocked, 12), ".............");
}

TEST_F(Walls, PostsFitTheLinksThatMeet) {
  const std::pair<std::vector<int>, std::optional<WallPost>> cases[] = {
      {{2}, WallPost{Kind::LineEnd, 6}},
      {{7}, WallPost{Kind::DiagoEnd, 4}},
      {{0, 6}, WallPost{Kind::PostL, 4}},
      {{2, 4}, WallPost{Kind::PostL, 0}},
      {{2, 6}, WallPost{Kind::Line, 2}},
      {{5, 3}, WallPost{Kind::PostV, 2}},
      {{1, 5}, WallPost{Kind::Diago, 2}},
      {{0, 3}, WallPost{Kind::PostJ45Right, 4}},
      {{5, 0}, WallPost{Kind::PostJ45Left, 4}},
      {{0, 1}, WallPost{Kind::Pilar, 0}},
      {{0, 4, 6}, WallPost{Kind::PostT, 4}},
      {{1, 3, 7}, WallPost{Kind::PostY, 0}},
      {{0, 2, 5}, WallPost{Kind::Pilar, 0}},
      {{0, 2, 4, 6}, WallPost{Kind::PostPlus, 0}},
      {{1, 3, 5, 7}, WallPost{Kind::PostX, 0}},
      {{0, 1, 2, 4, 6}, WallPost{Kind::Pilar, 0}},
      {{4, 4}, std::nullopt}};
  for (const auto& [directions, post] : cases) {
    Reset();
    for (const int direction : directions) Link({kWallSteps[direction].x * 6, kWallSteps[direction].z * 6});
    EXPECT_EQ(Hub().Post(), post) << testing::PrintToString(directions);
  }
}

TEST_F(Walls, StylesThatDoNotGoTogetherMeetAtAPillar) {
  Link({6, 0}, Type::Wall, Style::DungeonMaudit);
  WallLink& other = Link({0, 6}, Type::Wall, Style::Dungeon);
  EXPECT_EQ(Hub().Post()->kind, Kind::PostL);
  other.style = Style::DungeonMuraille;
  // The new style has no effect on the post until this rebuild.
  wall.RebuildTopology();
  EXPECT_EQ(Hub().Post()->kind, Kind::Pilar);
}

TEST_F(Walls, StraightOpeningsLeaveAGapInTheGrid) {
  Link({18, 0}, Type::Door);
  // The gap covers cells 8 to 10 around the middle at 9. The front stop reaches one cell further
  // on both sides, and the opening flag spans 5 to 13.
  EXPECT_EQ(CentreLine(CellFlag::WalkBlocked, 18), "########...########");
  EXPECT_EQ(CentreLine(CellFlag::WallOpening, 18), ".....#########.....");
  EXPECT_EQ(CentreLine(CellFlag::FrontStop, 18), ".......#####.......");
  // Read across the wall at the hub: it is three cells thick.
  EXPECT_EQ(Stamped(CellFlag::SightBlocked, {0, -2}, {0, 2}), ". # # # .");
  Reset();
  Link({18, 0}, Type::Portal, Style::Forest);
  EXPECT_EQ(CentreLine(CellFlag::WalkBlocked, 18), "#######.....#######");
  EXPECT_EQ(CentreLine(CellFlag::SightBlocked | CellFlag::WallFace, 6), ".......");
  Reset();
  Link({12, 0}, Type::Break);
  EXPECT_EQ(CentreLine(CellFlag::WalkBlocked, 12), "#####...#####");
  EXPECT_EQ(CentreLine(CellFlag::RestrictedCrossing, 12), "...#######...");
  // A break can be walked through at cells 5 to 7, yet sight stays blocked along its whole length.
  EXPECT_EQ(CentreLine(CellFlag::SightBlocked, 12), "#############");
}

TEST_F(Walls, DiagonalDoorsStopTheFrontsAndBlockBehindTheNearJamb) {
  Link({18, -18}, Type::Door);
  EXPECT_EQ(Stamped(CellFlag::WalkBlocked, {2, -9}, {9, -5}), "........ ....#... .#####.. .######. .#####..");
  EXPECT_EQ(Stamped(CellFlag::FrontStop, {2, -5}, {9, -3}), ".######. .#####.. ........");
  const std::string forwards = Stamped(CellFlag::WalkBlocked | CellFlag::FrontStop, {0, -20}, {20, 0});

  wall.Clear();
  // The far end becomes point 0 and the hub the second point, so the same door now runs the other
  // way. Its footprint must not depend on the order in which the ends were drawn.
  wall.AddPoint(kHub + GridCell{18, -18});
  Link({0, 0}, Type::Door);
  EXPECT_EQ(Stamped(CellFlag::WalkBlocked | CellFlag::FrontStop, {0, -20}, {20, 0}), forwards);
}

TEST_F(Walls, SaveWhatTheyLoadAndAreEmptyAfterADamagedBody) {
  Link({-42, 0}).seed = 0xCAFE0001;
  Link({0, 18}, Type::Door, Style::Cave);
  CTaggedStream saved;
  wall.Save(saved);

  CWall copy(1);
  const auto load = [&](std::span<const uint8_t> bytes) {
    CTaggedStream stream;
    stream.OpenBytes(bytes);
    const bool loaded = copy.Load(stream);
    // The same copy takes one body after another, so a failed load must also drop what an earlier
    // one left in it.
    EXPECT_TRUE(loaded || (copy.Points().empty() && copy.Links().empty()));
    return loaded;
  };
  Testing::RunDamageTest(saved.Bytes(), load);
  ASSERT_TRUE(load(saved.Bytes()));
  // The cell lies at 30 - 42 = -12, so negative coordinates must survive saving.
  EXPECT_EQ(copy.Points()[1]->cell, (GridCell{-12, 30}));
  CTaggedStream again;
  copy.Save(again);
  EXPECT_TRUE(std::ranges::equal(again.Bytes(), saved.Bytes()));
}

TEST_F(Walls, ShowHideAndHighlightTheirObjects) {
  Link({12, 0}, Type::Break, Style::Cave);
  const WallLink& absent = Link({6, 6}, Type::Wall, Style::Ysmer);
  // Selected before the objects exist, so the highlight has to be applied as they are created.
  wall.SetSelected(true);
  wall.CreateVisuals();
  const WallPiece& piece = *wall.Links()[0]->Pieces()[0];
  ASSERT_TRUE(piece.Object() && piece.Halo());
  EXPECT_EQ(piece.Object()->GetColorBias().r, 0.25f);
  EXPECT_NE(piece.Halo()->LastAnimEntry(), nullptr);
  EXPECT_EQ(absent.Pieces()[0]->Object(), nullptr) << "its package is not loaded";
  EXPECT_EQ(Hub().PostObjects().size(), 2u) << "a pillar, and the end cap of the style that is loaded";

  wall.ApplyViewMode(ViewMode::Edit);
  EXPECT_FALSE(piece.Halo()->IsShown() || Hub().PostObjects()[0]->IsShown());
  wall.ApplyViewMode(ViewMode::Play);
  EXPECT_TRUE(piece.Halo()->IsShown() && Hub().PostObjects()[0]->IsShown());
  // Releasing drops the objects but keeps the pieces, which is why the reference can still be read
  // afterwards.
  wall.ReleaseVisuals();
  EXPECT_TRUE(!piece.Object() && Hub().PostObjects().empty());
}

TEST_F(Walls, TheSeedPicksTheModelAndShiftsItsTexture) {
  const CWallStyle& cave = *Game::WallStyles().Find(Style::Cave);
  const auto look = [&](Kind kind, uint32_t seed) {
    CCommonGameObject* object = cave.CreatePiece(kind, seed);
    Tresk::RenderMaterial& material = *object->MeshInstance()->lods[0][0].materials.First();
    const std::pair result(
        object->creator,
        *static_cast<float*>(material.GetPropertyAddress(Tresk::InternedString("g_delta_u"))));
    // Both values are read before this, as the material is reached through the object.
    DespawnSceneObject(object);
    return result;
  };
  std::set<const Tresk::ResourceSlot*> models;
  std::set<float> shifts;
  for (uint32_t i = 0; i < 100; ++i) {
    // The product wraps within 32 bits; the multiplier is odd, so all hundred seeds differ.
    const uint32_t seed = i * 0x9E3779B1;
    const auto [model, shift] = look(Kind::Line, seed);
    EXPECT_EQ(look(Kind::Line, seed), std::pair(model, shift));
    EXPECT_EQ(look(Kind::LineOpen, seed).second, 0);
    models.insert(model);
    // Shifts are eighths of the texture, which floats hold exactly, so the set can be compared
    // with whole numbers.
    shifts.insert(shift * 8);
  }
  EXPECT_EQ(models, (std::set{ResolvedAsset(53), ResolvedAsset(54), ResolvedAsset(55), ResolvedAsset(56)}));
  EXPECT_EQ(shifts, (std::set<float>{0, 1, 2, 3, 4, 5, 6, 7}));

  // The cave style has no model of this kind, so the helper box is created in its place.
  CCommonGameObject* standIn = cave.CreatePiece(Kind::LineOpenTrans, 0);
  EXPECT_EQ(standIn->creator, ResolvedAsset(Asset::kHelperBox));
  DespawnSceneObject(standIn);
}

TEST(WallStyles, ListTheModelsThatAreNamedAfterEachKind) {
  // The names are looked up by piece kind, so the order of shapes, and of the names appended
  // below, has to follow that enumeration. The first model of the first kind must end in
  // "/go_line_01".
  const std::string shapes[] = {"",         "_x2",       "_x4",        "_x8",   "_end",
                                "_door",    "_portal",   "_break",     "_open", "_open_x2",
                                "_open_x4", "_open_end", "_open_trans"};
  std::vector<std::string> names;
  for (const char* line : {"line", "diago"}) {
    for (const std::string& shape : shapes) names.push_back(line + shape);
  }
  names.insert(names.end(), {"l", "v", "j45_left", "j45_right", "plus", "x", "t", "y", "pilar"});

  std::set<int> used;
  for (const CWallStyle& style : AllWallStyles()) {
    for (size_t kind = 0; kind < kWallPieceKindCount; ++kind) {
      const WallPieceList& list = style.pieceLists[kind];
      for (int i = 0; i < list.count; ++i) {
        const std::string& name = AssetTable()[list.firstAsset + i].name;
        EXPECT_TRUE(name.ends_with("/go_" + names[kind] + "_0" + std::to_string(i + 1)))
            << style.name << ": " << name;
        used.insert(list.firstAsset + i);
      }
    }
  }
  // 238 different assets, as many as there are numbers from 53 to 290 with both ends counted. The
  // set drops repeats, so a model listed twice cannot make up for one that is left out.
  EXPECT_EQ(used.size(), 290u - 53 + 1);
}

}  // namespace
