/*
 * Builds and colours the markers that stand in for an invisible mechanism, placing instances of
 * its library object in the slots of its visual. NeedsMarkers decides whether there are any, and
 * the other helpers work on the slots that CreateMarker filled.
 */
#include "game/actors/mechanisms/script/script_mechanism.h"

#include "game/actors/mechanisms/surroundings.h"
#include "game/world/library/library_object.h"
#include "game/world/visuals/common_game_object.h"

namespace {

constexpr int kPoleSlot = 1;
constexpr float kPoleHeight = 2;
constexpr Tresk::Color kPoleColour{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void CScriptMechanism::CreateVisuals() {
  if (!NeedsMarkers()) return;
  // This cube gets no colour here; SetMarkerColour paints the main slot later, so a state change
  // leaves the grey pole as it is.
  CreateMarker(CElementVisual::kMainSlot, kPoleHeight, {0.2f, 0.2f, 0.2f});
  CreateMarker(kPoleSlot, kMarkerLift, {0.05f, kPoleHeight, 0.05f});
  Visual.SetSlotColour(kPoleColour, kPoleSlot);
}

bool CScriptMechanism::NeedsMarkers() const {
  const PlayMode mode = Surroundings::LevelMode();
  // The LibraryObject test also protects CreateMarker, which dereferences it unchecked.
  return (mode == PlayMode::Editor || mode == PlayMode::Test) && LibraryObject && !Visual.Model();
}

void CScriptMechanism::CreateMarker(int slot, float height, const Tresk::Vector3& scale) {
  Visual.AttachObject(LibraryObject->CreateInstance(Variant), slot);
  Visual.SetSlotPosition({0, height, 0}, slot);
  Visual.SetSlotScale(scale, slot);
}

void CScriptMechanism::SetMarkerColour(const Tresk::Color& colour) {
  Visual.SetSlotColour(colour, CElementVisual::kMainSlot);
}

void CScriptMechanism::SelectMarkers(bool selected) {
  CSectionElement::SetSelected(selected);
  for (int slot = 0; slot < CElementVisual::kSlotCount; ++slot) {
    // Slots may be empty, for instance all of them during normal play.
    if (CCommonGameObject* marker = Visual.Slot(slot)) marker->selected = selected;
  }
}
