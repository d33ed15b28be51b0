// The shapes of wall pieces, which are the same in every style. A Mason gives them a style's look.

#include <algorithm>

#include "game/framework/resources/asset_table.h"
#include "game/world/ground/ground_grid.h"
#include "sample/assets/scenery/mason.h"
#include "sample/assets/scenery/wall_skins.h"

namespace Sample {
namespace {

/// The directions along which unturned pieces run.
constexpr int kStraight = 0;
// Directions count in eighths of a turn: the plus below takes the even ones, the x the odd ones.
constexpr int kDiagonal = 7;

constexpr int kFrameCells = 5;
constexpr int kBreachCells = 3;
/// A little narrower than the leaves that close them.
constexpr float kDoorWidth = 0.95f;
constexpr float kPortalWidth = 1.45f;
constexpr float kBreachWidth = 0.5f;
/// How far a wall that ends runs past its point: less than a pillar covers.
constexpr float kEndOverrun = 0.18f;

// Arms that meet in one point, given by their directions, and the pier that stands there. With no
// directions the pier stands alone.
struct Junction {
  std::string_view name;
  std::vector<int> directions;
  PierRole pier = PierRole::Corner;
};

// Names are compared whole with what ShapeName returns, so an entry must leave out the "go_" and
// the number.
const Junction kJunctions[] = {
    {"l", {2, 4}},
    {"v", {1, 3}},
    {"j45_left", {1, 4}, PierRole::Round},
    {"j45_right", {7, 4}, PierRole::Round},
    {"plus", {0, 2, 4, 6}},
    {"x", {1, 3, 5, 7}},
    {"t", {0, 2, 4}},
    {"y", {7, 1, 3}},
    {"pilar", {}, PierRole::Round},
};

/// "line_x2" for ".../go_line_x2_01".
std::string_view ShapeName(const AssetRequest& request) {
  // Cuts after the last "/go_", which the name must contain, and before the last "_0"; a name
  // without "_0" keeps its whole tail. The result points into the request's name and must not
  // outlive it.
  std::string_view name = request.name;
  name.remove_prefix(name.rfind("/go_") + 4);
  return name.substr(0, name.rfind("_0"));
}

void BuildJunction(Mason& mason, const Junction& junction) {
  for (const int direction : junction.directions) {
    mason.Aim(direction);
    mason.Run(0, mason.CellLength() / 2, kWallHeight);
  }
  // Covers the point where the arms meet. For "pilar" the loop above does nothing, and the pier
  // keeps the direction that WallModel aimed at.
  mason.Pier(0, kWallHeight, junction.pier);
}

void BuildFrame(Mason& mason, float width, PierRole role) {
  const float cell = mason.CellLength();
  // Position 0 is the middle of the first cell, so five cells run from -0.5 to 4.5 cells and the
  // opening is centred at 2. The piers stand kPierReach outside the opening's edges, and each wall
  // run ends at a pier's centre, which hides its end.
  const float middle = (kFrameCells - 1) * cell / 2;
  const float toPier = width / 2 + kPierReach;
  mason.Run(-cell / 2, middle - toPier, kWallHeight);
  mason.Run(middle + toPier, 2 * middle + cell / 2, kWallHeight);
  mason.Threshold(middle, width);
  for (const float at : {middle - toPier, middle + toPier}) mason.Pier(at, kWallHeight, role);
}

/// The wall steps down to a gap.
void BuildBreach(Mason& mason) {
  constexpr float kStep = 0.2f;
  const float cell = mason.CellLength();
  // The gap is centred on the second of three cells. It is 0.5 wide, so its edges lie 0.25 either
  // side of that centre, and a lower step 0.2 wide borders each edge: 0.7 of the height on the
  // left, 0.5 on the right.
  const float left = cell - kBreachWidth / 2, right = cell + kBreachWidth / 2;
  mason.Run(-cell / 2, left - kStep, kWallHeight);
  mason.Run(left - kStep, left, 0.7f * kWallHeight);
  mason.Rubble(cell);
  mason.Run(right, right + kStep, 0.5f * kWallHeight);
  mason.Run(right + kStep, (kBreachCells - 0.5f) * cell, kWallHeight);
}

/// In caves it is a piece of two cells that tapers off; elsewhere it is a post.
void BuildOpenEnd(Mason& mason, bool tapers) {
  const float half = mason.CellLength() / 2;
  // The tapering piece fills its first cell at open height and a second one at 0.7 of that. The
  // post's wall stops at 0, where a pier slightly taller than the wall closes it.
  mason.Run(-half, tapers ? half : 0, kOpenWallHeight);
  if (tapers) return mason.Run(half, 3 * half, 0.7f * kOpenWallHeight);
  mason.Pier(0, kOpenWallHeight + 0.15f, PierRole::Corner);
}

void BuildAlongLine(Mason& mason, const AssetRequest& request) {
  const std::string_view shape = ShapeName(request);
  const float half = mason.CellLength() / 2;
  if (shape.ends_with("_door")) return BuildFrame(mason, kDoorWidth, PierRole::Door);
  if (shape.ends_with("_portal")) return BuildFrame(mason, kPortalWidth, PierRole::Portal);
  if (shape.ends_with("_break")) return BuildBreach(mason);
  // Must be tested before "_end", which this name ends with as well.
  if (shape.ends_with("_open_end")) return BuildOpenEnd(mason, request.NameHas("/caves"));
  if (shape.ends_with("_end")) return mason.Run(-half, kEndOverrun, kWallHeight);
  if (shape.ends_with("_trans")) {
    // Half a cell at the mean of the two heights makes a step between a full wall and an open one.
    mason.Run(-half, 0, (kWallHeight + kOpenWallHeight) / 2);
    return mason.Run(0, half, kOpenWallHeight);
  }
  // "line_x2" has an x before its last character, so it is 2 cells long and runs from -half to 3 *
  // half. The length is a single digit; a shape without it takes one cell, from -half to half.
  const int cells = shape[shape.size() - 2] == 'x' ? shape.back() - '0' : 1;
  mason.Run(-half, (2 * cells - 1) * half, request.NameHas("_open") ? kOpenWallHeight : kWallHeight);
}

// The mason's maker is a template argument, so each instance is a plain function that fits in the
// recipe table.
template <auto MakeMason>
Model WallModel(const AssetRequest& request) {
  const std::unique_ptr<Mason> mason = MakeMason(request);
  // Sets the direction for shapes that run along a line; a junction aims anew for each of its
  // arms.
  mason->Aim(request.NameHas("/go_diago") ? kDiagonal : kStraight);
  const Junction* junction = std::ranges::find(kJunctions, ShapeName(request), &Junction::name);
  if (junction != std::end(kJunctions)) {
    BuildJunction(*mason, *junction);
  } else {
    BuildAlongLine(*mason, request);
  }
  // The model is a member of the mason, not a local variable, so without the move it would be
  // copied.
  return std::move(mason->model);
}

/// Arrows in Oru's green that beckon through the breach from both sides.
Model BreachHalo(const AssetRequest& request) {
  // The game plays the clip at a tenth of its speed.
  constexpr float kDuration = 0.14f;
  const bool diagonal = request.asset == Asset::kHaloDiagonalBreak;
  // One cell along from the origin, and for the diagonal one cell across too, to lie on the middle
  // cell that BuildBreach opens. The bone sits here as well, so the scaling below swells the
  // arrows about the gap.
  const Vector3 middle{kGroundCellSize, 0.03f, diagonal ? kGroundCellSize : 0};
  Model model{.reach = 0.25f};
  const int root = model.AddBone("halo", Tresk::NodeDefinition::kNoParent, middle);
  MeshBuilder& mesh = model.AddPart({.blending = Blending::Alpha, .lit = false, .opacity = 0.8f});
  mesh.Bone(root).Paint(Rgb(0xA8FF9A));
  for (const float side : {0.0f, 180.0f}) {
    // The second pass turns the same arrows half round, to the other side of the wall.
    mesh.Place(middle, TurnY(side + (diagonal ? -45 : 0)));
    for (const float z : {0.5f, 0.74f}) {
      // Each arrow is two slanted strips that share the edge at x = 0. The tip lies at z and the
      // wings 0.16 farther out, so arrows on both sides point at the middle. The corners of both
      // strips go round the same way, so that they face the same side.
      mesh.Face({{0, 0, z}, {-0.22f, 0, z + 0.16f}, {-0.22f, 0, z + 0.28f}, {0, 0, z + 0.12f}});
      mesh.Face({{0, 0, z}, {0, 0, z + 0.12f}, {0.22f, 0, z + 0.28f}, {0.22f, 0, z + 0.16f}});
    }
  }
  // The last key repeats the first, so the pulse can loop without a jump. Height keeps a scale of
  // 1.
  model.AddClip(kDuration).boneTracks = {
      {.bone = "halo",
       .scale = {{0, Vector3::One}, {kDuration / 2, {1.2f, 1, 1.2f}}, {kDuration, Vector3::One}}}};
  return model;
}

// Fits a skin that needs just a palette to the form that recipes take, with the palette of the
// request.
template <auto MakeSkin>
Image RegionalSkin(const AssetRequest& request) {
  return MakeSkin(request.palette);
}

Image Matt(const AssetRequest&) { return Image(1, 1, Color::Black); }

// Keep the general walls pattern behind the caves and forest ones, since it matches their names
// too.
constexpr Recipe kRecipes[] = {
    {"*/go_halo_*break", BreachHalo},
    {"*/caves_01_wall_gloss", Matt},
    {"*/textures/caves_*_alpha", RegionalSkin<RockSkin>},
    {"*/textures/donjon_wall", RegionalSkin<MasonrySkin>},
    {"*/textures/fresque_alpha", RegionalSkin<FriezeSkin>},
    {"*/textures/temple_wall", RegionalSkin<PlasterSkin>},
    {"*/textures/temple_wall_tiles", RegionalSkin<RoofTileSkin>},
    {"*/walls/caves_01/*", WallModel<MakeRockMason>},
    {"*/walls/forest_01/*", WallModel<MakeHedgeMason>},
    {"*/walls/*", WallModel<MakeCourseMason>},
};

}  // namespace

Recipes WallRecipes() { return kRecipes; }

}  // namespace Sample
