/*
 * Keeps where a hero of a group starts in a level, and shows it in the editor as a flat marker
 * with the hero's figure on top. Both models sit in slots of one visual whose root carries the
 * cell and the yaw, so moving the start only updates the root. The root exists from construction
 * on, while the slots are filled only during editing.
 */
#include "game/world/elements/player_position.h"

#include <algorithm>

#include "game/framework/data/tagged_stream.h"
#include "game/framework/resources/asset_table.h"
#include "game/world/level/editing.h"
#include "game/world/level/level_lighting.h"
#include "game/world/visuals/common_game_object.h"

using namespace LevelFormat::PlayerPosition;
using Tresk::Vector3;

namespace {

constexpr int kMarkerSlot = 0;
constexpr int kFigureSlot = 1;
constexpr Vector3 kMarkerOffset{0, 0.1f, 0};
constexpr Vector3 kMarkerScale{0.7f, 0.05f, 0.7f};
constexpr Vector3 kFigureOffset{0, 0.15f, 0};
constexpr Tresk::Color kGroupColours[] = {{0, 0, 1, 1}, {0, 1, 0, 1}};
// Indexed by the hero number that the level data stores, so reordering the rows would change which
// figure existing levels show.
constexpr int kHeroModels[] = {Asset::kAveran, Asset::kOru, Asset::kVek};

}  // namespace

CPlayerPosition::CPlayerPosition(int id) : CSectionElement(SectionElementType::PlayerPosition, id) {
  // The root has to exist before UpdateTransform, and before Load, which also sets the transform.
  visual_.CreateRoot();
  UpdateTransform();
}

bool CPlayerPosition::Load(CTaggedStream& stream) {
  // Read into locals first, so a failed load leaves the element as it was.
  int newHero = 0, newGroup = 0, newYawSteps = 0;
  GridCell newCell;
  const auto readHero = [&] {
    newHero = stream.ReadU8();
    newGroup = stream.ReadU8();
  };
  const auto readPlacement = [&] {
    newCell = {stream.ReadI32(), stream.ReadI32()};
    newYawSteps = stream.ReadI32();
  };
  const auto readBlock = [&] {
    // A failure in the first block skips the second, and the whole load then fails.
    return stream.ReadBlock(kHeroTag, readHero) && stream.ReadBlock(kPlacementTag, readPlacement);
  };
  if (!stream.ReadBlock(kBlockTag, readBlock)) return false;
  hero = newHero;
  group = newGroup;
  cell = newCell;
  // Limits what the data may hold. The hero and the group are stored as read, so code that uses
  // them as an index checks the range itself.
  yawSteps = std::clamp(newYawSteps, -YawStepLimit, YawStepLimit);
  UpdateTransform();
  return true;
}

void CPlayerPosition::Save(CTaggedStream& stream) const {
  stream.WriteBlock(kBlockTag, [&] {
    stream.WriteBlock(kHeroTag, [&] {
      // Both numbers take one byte each and must lie within 0 to 255 to survive a save and load.
      stream.WriteU8(static_cast<uint8_t>(hero));
      stream.WriteU8(static_cast<uint8_t>(group));
    });
    stream.WriteBlock(kPlacementTag, [&] {
      stream.WriteI32(cell.x);
      stream.WriteI32(cell.z);
      stream.WriteI32(yawSteps);
    });
  });
}

void CPlayerPosition::ApplyViewMode(ViewMode mode) {
  // Starts of the other groups stay hidden in each mode, even in the one for hero starts.
  visual_.SetShown(group == 0 &&
                   (mode == ViewMode::HeroStarts || IsShownForEditing(mode, LevelViewFlag::HeroStarts)));
}

void CPlayerPosition::SetSelected(bool selected) {
  CSectionElement::SetSelected(selected);
  // There is no marker outside editing, but the base class has noted the selection by then.
  if (CCommonGameObject* marker = visual_.Slot(kMarkerSlot)) marker->selected = selected;
}

void CPlayerPosition::MoveBy(int dx, int dz, bool) {
  cell = cell + GridCell{dx, dz};
  UpdateTransform();
}

std::optional<float> CPlayerPosition::RayTest(const Vector3& origin, const Vector3& direction) {
  CCommonGameObject* marker = visual_.Slot(kMarkerSlot);
  // Only the marker can be hit: a ray that meets just the figure does not pick the start.
  return marker && visual_.IsShown() ? marker->RayTest(origin, direction) : std::nullopt;
}

void CPlayerPosition::CreateVisuals() {
  if (!IsEditing()) return;
  CreateMarker();
  CreateFigure();
}

void CPlayerPosition::CreateMarker() {
  if (!visual_.InstantiateSlot(Asset::kHelperWallPoint, kMarkerSlot)) return;
  visual_.SetSlotPosition(kMarkerOffset, kMarkerSlot);
  visual_.SetSlotScale(kMarkerScale, kMarkerSlot);
  // A group without a colour keeps the marker's own. std::ssize is signed, so the comparison also
  // works for an int.
  if (group >= 0 && group < std::ssize(kGroupColours))
    visual_.SetSlotColour(kGroupColours[group], kMarkerSlot);
}

void CPlayerPosition::CreateFigure() {
  // An unknown hero, such as 3, shows the marker alone and reads nothing past the table.
  if (hero < 0 || hero >= std::ssize(kHeroModels)) return;
  CCommonGameObject* figure = visual_.InstantiateSlot(kHeroModels[hero], kFigureSlot);
  if (!figure) return;
  visual_.SetSlotPosition(kFigureOffset, kFigureSlot);
  figure->lightPreset = kCharacterLightPreset;
}

void CPlayerPosition::ReleaseVisuals() { visual_.ReleaseAll(); }

// Must follow each change of the cell or the yaw. The slots keep their offsets from the root and
// need no update.
void CPlayerPosition::UpdateTransform() {
  visual_.SetTransform(
      {.position = Position(), .rotation = Tresk::Quaternion::FromAxisAngle(Vector3::UnitY, Yaw())});
}
