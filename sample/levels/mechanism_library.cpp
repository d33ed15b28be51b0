#include "game/world/grid/grid_cell.h"
#include "sample/art/emblems.h"
#include "sample/assets/mechanisms/platform_shapes.h"
#include "sample/assets/recipe.h"
#include "sample/levels/library.h"

namespace Sample {
namespace {

using Authoring::Footprint;
using Object = Authoring::LibraryObjectSource;
using namespace CellFlag;

constexpr int kDoorCells = 7;
constexpr int kPortalCells = 9;
constexpr int kLeafDepth = 3;

void Passable(const AssetRequest&, Object&) {}

template <int Width, int Depth>
void Solid(const AssetRequest&, Object& object) {
  object.SetStaticFootprint({Width, Depth, WalkBlocked});
}

// Of a door or a platform, the footprint that is static for others is the part that moves, and the other way
// round.
template <int Width>
void Door(const AssetRequest&, Object& object) {
  object.SetStaticFootprint({Width, kLeafDepth, WalkBlocked | SightBlocked});
}

void Gate(const AssetRequest& request, Object& object) {
  const bool barred = !request.NameHas("ysmer");
  object.SetStaticFootprint(
      {kPortalCells, kLeafDepth, static_cast<VoxelCellFlags>(WalkBlocked | (barred ? 0 : SightBlocked))});
  object.SetDynamicFootprint(Footprint(kPortalCells + 2, kLeafDepth, WalkBlocked)
                                 .Fill(2, 0, kPortalCells - 2, kLeafDepth, NoHeroAction));
}

void Platform(const AssetRequest& request, Object& object) {
  constexpr int kSide = 12, kArm = 4;
  constexpr GridCell kArmCorners[] = {{2 * kArm, kArm}, {kArm, 0}, {0, kArm}, {kArm, 2 * kArm}};
  // Heroes stand as high on it as on a plate, which lets it pass over the stones of the shore.
  constexpr VoxelCellFlags kDeck = WallPassable | PlateSurface;
  Footprint deck(kSide, kSide);
  deck.Fill(kArm, kArm, kArm, kArm, kDeck);
  for (const Mechanisms::PlatformShape& shape : Mechanisms::kPlatformShapes) {
    for (int arm = 0; arm < Mechanisms::kPlatformArmCount; ++arm) {
      if (request.NameHas(shape.model) && shape.arms[arm])
        deck.Fill(kArmCorners[arm].x, kArmCorners[arm].z, kArm, kArm, kDeck);
    }
  }
  object.flags = LibraryObjectFlags::QuarterTurnsOnly;
  object.footprints[kStaticFootprint] = deck;
  // A turn takes along everyone in the square, so nobody may stop on the shore that its rim overlaps.
  object.footprints[kDynamicFootprint] =
      Footprint(kSide, kSide, NoHeroAction).Fill(1, 1, kSide - 2, kSide - 2, 0);
}

/// The first of the four also has the other three as its variants.
void AddVariants(const AssetRequest& request, Object& object) {
  if (!request.name.ends_with("_01")) return;
  for (int variant = 1; variant < std::ssize(kEmblems); ++variant)
    object.resources.push_back(request.asset + variant);
}

// It blocks only where it rests for now, so that a hero stops beside it and not on it.
void Stone(const AssetRequest&, Object& object) { object.SetDynamicFootprint({4, 4, WalkBlocked}); }

void Statue(const AssetRequest& request, Object& object) {
  Stone(request, object);
  AddVariants(request, object);
}

void Stand(const AssetRequest& request, Object& object) {
  Solid<3, 3>(request, object);
  AddVariants(request, object);
}

constexpr LibraryRule kRules[] = {
    {"*/mecanismes/go_porte_01", Door<kDoorCells>},
    {"*/mecanismes/go_porte_large_*", Door<kPortalCells>},
    {"*/mecanismes/go_porte_*", Gate},
    {"*/mecanismes/go_plateforme_*", Platform},
    {"*/mecanismes/go_statuette_*", Statue},
    {"*/mecanismes/go_poids_*", Stone},
    {"*/mecanismes/go_socle_*", Stand},
    {"*/mecanismes/go_coffre_*", Solid<5, 3>},
    {"*/mecanismes/go_tresor_*", Solid<5, 3>},
    {"*/mecanismes/go_bassin_*", Solid<7, 7>},
    {"*/mecanismes/go_vek_*", Solid<9, 5>},
    {"*/mecanismes/go_dalle_*", Passable},
    {"*/mecanismes/go_collectible_*", Passable},
    {"*/mecanismes/go_event_*", Passable},
    {"*/mecanismes/go_flock_*", Passable},
    {"*/mecanismes/go_trigger_*", Passable},
    {"*/mecanismes/go_waypoint_*", Passable},
    {"*/mecanismes/*", Solid<3, 3>},
};

}  // namespace

LibraryRules MechanismLibraryRules() { return kRules; }

}  // namespace Sample
