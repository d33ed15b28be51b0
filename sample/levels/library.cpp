/*
 * Builds the list of objects that a level can place, from the asset table. An asset that passes
 * IsPlaceable gets a name and its asset index, and the first rule that matches its asset name
 * fills in flags, type and footprint. The list is made once and keeps the table's order; an
 * object's position in it is the library index that levels use.
 */
#include "sample/levels/library.h"

#include <fnmatch.h>

#include <cmath>

#include "game/framework/resources/asset_table.h"
#include "game/world/grid/grid_cell.h"
#include "sample/assets/recipe.h"

namespace Sample {
namespace {

using Authoring::Footprint;
using Object = Authoring::LibraryObjectSource;

constexpr std::string_view kPropFolder = "assets/gfx/props/";
constexpr float kEyeHeight = 1.1f;

int Cells(float units) { return static_cast<int>(std::lround(units * kCellsPerUnit)); }

void Decoration(const AssetRequest&, Object&) {}

void Halo(const AssetRequest&, Object& object) { object.flags = LibraryObjectFlags::Billboard; }

void Obstacle(const AssetRequest& request, Object& object) {
  // Blocks the view when taller than 1.1 units; a prop from an "amas" folder does so at any
  // height.
  const bool hides = request.size.y > kEyeHeight || request.NameHas("/amas/");
  const auto flags =
      static_cast<VoxelCellFlags>(CellFlag::WalkBlocked | (hides ? CellFlag::SightBlocked : 0));
  object.SetStaticFootprint({Cells(request.size.x), Cells(request.size.z), flags});
  if (request.NameHas("_noshad_")) object.flags = LibraryObjectFlags::StampExtra1000;
}

// The footprint is given in cells and not taken from the model's size; it stops walking but not
// sight.
template <int Width, int Depth>
void LowObstacle(const AssetRequest&, Object& object) {
  object.SetStaticFootprint({Width, Depth, CellFlag::WalkBlocked});
}

void Outpost(const AssetRequest&, Object& object) { object.options = LibraryObjectOptions::DressGuardDocks; }

template <LibraryObjectType Type>
void ChasmPiece(const AssetRequest&, Object& object) {
  object.type = Type;
  object.flags = LibraryObjectFlags::QuarterTurnsOnly | LibraryObjectFlags::SnapToGroundCell;
  object.footprints[kStaticFootprint] = {kCellsPerGroundCell, kCellsPerGroundCell, CellFlag::Wall};
}

// The first match wins, so narrow patterns stand above broad ones: "go_gouffre_*" would also catch
// the interior and line pieces. The last pattern matches any name, so FindRule finds a rule for
// every asset.
constexpr LibraryRule kPropRules[] = {
    {"*/go_gouffre_interior_*", ChasmPiece<LibraryObjectType::ChasmVoid>},
    {"*/go_gouffre_line_*", ChasmPiece<LibraryObjectType::ChasmLine>},
    {"*/go_gouffre_*", ChasmPiece<LibraryObjectType::None>},
    {"*_halo_bb_*", Halo},
    {"*/donjon_muraille/limits/*", Outpost},
    {"*/go_passage_*", Decoration},
    {"*/go_*_[0-9][0-9]x[0-9][0-9]_*", Obstacle},
    {"*/go_brasero_*", LowObstacle<3, 3>},
    {"*/go_feu_camp_*", LowObstacle<3, 3>},
    {"*/go_torche_*", LowObstacle<1, 1>},
    {"*/go_lampion_*", LowObstacle<1, 1>},
    {"*/go_vireon_01", LowObstacle<9, 13>},
    {"*", Decoration},
};

const LibraryRule* FindRule(const std::string& assetName) {
  // The mechanisms' rules are tried first and so take precedence over those above.
  for (const LibraryRules rules : {MechanismLibraryRules(), LibraryRules(kPropRules)}) {
    for (const LibraryRule& rule : rules) {
      if (fnmatch(rule.pattern, assetName.c_str(), 0) == 0) return &rule;
    }
  }
  return nullptr;
}

bool IsPlaceable(const AssetInfo& asset) {
  const bool shownByOthers = asset.name.find("/halo/") != std::string::npos ||
                             asset.name.find("gouffre_line_x") != std::string::npos;
  return asset.kind == AssetKind::GameObject && asset.name.starts_with(kPropFolder) && !shownByOthers;
}

Object Describe(int asset) {
  constexpr std::string_view kModelPrefix = "go_";
  const AssetRequest request(asset);
  // Relies on IsPlaceable having checked the folder prefix that is cut off here.
  Object object{.name = request.name.substr(kPropFolder.size()), .resources = {asset}, .footprints = {}};
  // "commun/go_rocher_01" becomes "commun/rocher_01", the form that level sources search for. The
  // rules below still see the full asset name with its "go_".
  object.name.erase(object.name.rfind('/') + 1, kModelPrefix.size());
  FindRule(request.name)->describe(request, object);
  return object;
}

std::vector<Object> DescribeAll() {
  std::vector<Object> objects;
  for (int asset = 0; asset < Asset::kCount; ++asset) {
    if (IsPlaceable(AssetTable()[asset])) objects.push_back(Describe(asset));
  }
  return objects;
}

}  // namespace

std::span<const Object> Library() {
  // Filled on the first call and kept until the program ends, so the returned span stays valid.
  static const std::vector<Object> objects = DescribeAll();
  return objects;
}

}  // namespace Sample
