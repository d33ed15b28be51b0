/*
 * Reads small levels made of prop and chasm elements and checks where the props stand, which cells
 * they block, when they can be hit and which models they show. A test first reads its pieces and
 * then drives the section; where chasm rims matter, LinkChasmProps() runs before SetShown(). The
 * last test builds a whole level instead and counts objects in the scene.
 */
#include "engine/scene/scene.h"
#include "game/framework/resources/assets.h"
#include "game/world/elements/chasm.h"
#include "game/world/visuals/common_game_object.h"
#include "tests/game/world/level/written_level.h"

namespace Testing {
namespace {

using namespace Authoring;
using Tresk::Vector3;
using Prop = WrittenLevel;

constexpr std::string_view kCrates = "commun/briques/stock_10x05_h_01";
constexpr std::string_view kRim = "caves_01/gouffre/gouffre_line_01";
constexpr int kRimAsset = 345;

TEST_F(Prop, StandsInTheMiddleOfItsTurnedFootprint) {
  const int crates = ObjectNamed(kCrates);
  ASSERT_TRUE(Read({PropElement(0, {crates, {10, 20}, 0}), PropElement(1, {crates, {30, 20}, 2}),
                    PropElement(2, {crates, {30, 40}, 3}), PropElement(3, {ObjectNamed(kRim), {}, 6})}));
  // An even side has its middle on a cell edge, x = 10 * 0.2 = 2.0, and an odd side in the middle
  // of a cell, z = 20.5 * 0.2 = 4.1. Step 2 is a quarter turn and swaps the sides, which gives 6.1
  // and 4.0 below.
  EXPECT_LT(Distance(Get<CProp>(0).GetPosition(), Vector3{2.0f, 0, 4.1f}), 1e-5f);
  EXPECT_LT(Distance(Get<CProp>(1).GetPosition(), Vector3{6.1f, 0, 4.0f}), 1e-5f);
  // Step 6 is not wrapped, which would give 2, but falls back to 0.
  EXPECT_EQ(Get<CProp>(3).RotationStep, 0u) << "it has only four steps";

  CVoxel grid;
  grid.Allocate(60, 60);
  section_.StampStaticFootprints(grid);
  // The offsets are in the model's own space, so the same two serve every turn: 0.85 along the
  // long side is blocked, 0.85 across it is free.
  for (const int id : {0, 1, 2}) {
    const Tresk::Transform& place = Get<CProp>(id).Visual.GetTransform();
    EXPECT_FALSE(grid.IsWalkable(WorldToCell(TransformPoint(place, {0.85f, 0, 0})))) << id;
    EXPECT_TRUE(grid.IsWalkable(WorldToCell(TransformPoint(place, {0, 0, 0.85f})))) << id;
  }
}

TEST_F(Prop, SnapsToGroundCellsUnlessTheWholeLevelMoves) {
  ASSERT_TRUE(Read({PropElement(0, {ObjectNamed(kRim), {5, -1}})}));
  CProp& prop = Get<CProp>(0);
  // Even a move by nothing snaps to the middle of a block of three cells: 5 lies in 3..5 and goes
  // to 4, -1 lies in -3..-1 and goes to -2. Division that rounds towards zero would put -1 in the
  // wrong block.
  prop.MoveBy(0, 0, false);
  EXPECT_EQ(prop.Cell, (GridCell{4, -2}));
  prop.MoveBy(1, -1, true);
  EXPECT_EQ(prop.Cell, (GridCell{5, -3}));
}

TEST_F(Prop, IsFoundOnlyWhileShown) {
  ASSERT_TRUE(Read({PropElement(0, {ObjectNamed(kCrates), {10, 20}})}));
  CProp& prop = Get<CProp>(0);
  const Vector3 above = prop.GetPosition() + Vector3{0, 10, 0};
  // Being shown is not enough to be found; a view mode must have been applied too.
  section_.SetShown(true);
  EXPECT_FALSE(prop.RayTest(above, -Vector3::UnitY));
  EXPECT_FALSE(prop.IsAtCell({10, 20}));
  section_.ApplyViewMode(ViewMode::Play);
  // A miss counts as 0 and so fails, being further than 1 from 9.
  EXPECT_NEAR(prop.RayTest(above, -Vector3::UnitY).value_or(0), 9, 1);
  EXPECT_FALSE(prop.RayTest(above, Vector3::UnitX));
  EXPECT_TRUE(prop.IsAtCell({10, 20}));
}

TEST_F(Prop, CopesWithoutItsObjectOrItsPackage) {
  ASSERT_TRUE(Read({PropElement(0, {9999, {10, 20}}), PropElement(1, {9999, {}}, SectionElementType::Chasm),
                    PropElement(2, {ObjectNamed("cite_01/briques/jarre_04x04_b_01"), {}}),
                    PropElement(3, {ObjectNamed(kRim), {}, 0, 7})}));
  section_.LinkChasmProps();
  section_.SetShown(true);
  section_.ApplyViewMode(ViewMode::Edit);
  EXPECT_EQ(Get<CProp>(0).Visual.Model(), nullptr);
  EXPECT_EQ(Get<CProp>(0).GetName(), "<Prop>");
  EXPECT_EQ(Get<CProp>(2).Visual.Model()->creator, ResolvedAsset(Asset::kHelperBox));
  EXPECT_EQ(Get<CProp>(3).Visual.Model()->creator, ResolvedAsset(kRimAsset));
}

TEST_F(Prop, RunsOfChasmRimsAreShownByLongerModels) {
  std::vector<LevelElement> pieces;
  const auto add = [&](int column, int row, int turns) {
    const PropSource rim{ObjectNamed(kRim), {3 * column + 1, 3 * row + 1}, turns};
    // The id is the piece's index, as the size is taken before the piece is added.
    pieces.push_back(PropElement(static_cast<int>(pieces.size()), rim, SectionElementType::Chasm));
  };
  for (int column = 0; column < 10; ++column) add(column, 0, 0);
  add(10, 0, 2);
  for (int row = 2; row < 7; ++row) add(0, row, 1);
  ASSERT_TRUE(Read(pieces));
  section_.LinkChasmProps();
  section_.SetShown(true);

  std::vector<int> levels;
  for (const LevelElement& piece : pieces) levels.push_back(Get<CChasm>(piece.id).MergeLevel());
  // Level n stands for 2^n pieces, and -1 for a piece covered by another's model. The ten in a row
  // split into 8 + 2 (levels 3 and 1), the turned one beside them stays alone, and the five in a
  // column split into 4 + 1.
  EXPECT_EQ(levels, (std::vector{3, -1, -1, -1, -1, -1, -1, -1, 1, -1, 0, 2, -1, -1, -1, 0}));
  EXPECT_EQ(Get<CChasm>(1).Visual.Model(), nullptr);
  const CCommonGameObject& fourfold = *Get<CChasm>(11).Visual.Model();
  EXPECT_EQ(fourfold.creator, ResolvedAsset(kRimAsset + 2));
  // The model sits in the middle of its run: rows 2 to 5 cover z from 1.2 to 3.6, hence 2.4.
  EXPECT_LT(Distance(fourfold.node->GetWorldTransform().position, Vector3{0.3f, 0, 2.4f}), 1e-5f);
}

TEST(DressedProp, GetsAGuardOnEachDockAndTakesThemAlong) {
  TestLevel level("1...F\nlegend\nF prop fortin", {.number = 19});
  CProp& fort = level.Get<CProp>("F");
  const auto count = [](int asset) {
    return std::ranges::count_if(
        Game::Scene().objects[Tresk::ObjectKind::GameObject], [&](const auto& object) {
          return static_cast<const CCommonGameObject&>(*object).creator == ResolvedAsset(asset);
        });
  };
  for (const int asset : {Asset::kSoldierSmall, Asset::kSword2, Asset::kSoldierBig, Asset::kLance2})
    EXPECT_EQ(count(asset), 1) << asset;
  EXPECT_EQ(fort.Visual.Model()->GetLogicMode(), LogicMode::WhileDrawn);
  fort.ReleaseVisuals();
  EXPECT_EQ(count(Asset::kSoldierSmall) + count(Asset::kLance2), 0);
}

}  // namespace
}  // namespace Testing
