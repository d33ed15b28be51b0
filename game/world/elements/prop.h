#pragma once

#include <cstdint>

#include "engine/audio/audio_event.h"
#include "engine/core/containers/array.h"
#include "game/world/elements/section_element.h"
#include "game/world/visuals/element_visual.h"

struct CLibraryObject;
struct FootprintGrid;

/// A library object placed on the grid: scenery, and the base of chasms and mechanisms.
class CProp : public CSectionElement {
 public:
  explicit CProp(int id, SectionElementType type = SectionElementType::Prop);
  ~CProp() override;

  bool Load(CTaggedStream& stream) override;
  void Save(CTaggedStream& stream) const override;
  void ApplyViewMode(ViewMode mode) override;
  void SetSelected(bool selected) override;
  void MoveBy(int dx, int dz, bool wholeLevel) override;
  void StampStaticFootprint(CVoxel& grid) override;
  /// A hidden prop is never hit, nor at any cell.
  std::optional<float> RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) override;
  bool IsAtCell(GridCell cell) const override;
  void CreateVisuals() override;
  void ReleaseVisuals() override;
  std::string_view GetTypeName() const override;

  /// Places the model and chooses the footprints. Call it after changing Cell or RotationStep.
  void UpdateTransform();
  /// Where the visual's root is in the world.
  Tresk::Vector3 GetPosition() const;
  /// That of the library object; -1 without one.
  int GetFirstResourceId() const;

  /// Both do nothing while SoundSlot is empty.
  void UpdateSound();
  void StopSound(bool immediately);

  int LibraryIndex = -1;
  /// Null when the index is out of range; the prop then has no place, footprint or model.
  const CLibraryObject* LibraryObject = nullptr;
  /// For the present rotation; null until the prop has been placed.
  const FootprintGrid* StaticFootprint = nullptr;
  const FootprintGrid* DynamicFootprint = nullptr;
  CElementVisual Visual;
  Tresk::AudioEvent SoundSlot;
  /// Counter-clockwise from above, below RotationSteps, which is 4 or 8 once placed.
  uint32_t RotationStep = 0;
  uint32_t RotationSteps = 1;
  uint32_t Variant = 0;
  /// Only kept for Save.
  uint32_t Extra = 0;
  GridCell Cell;
  /// The rotation of the footprints.
  int QuarterTurns = 0;

 private:
  void StartIdleAnimation(CCommonGameObject& model);

  /// The figures that stand on the model's docks.
  Tresk::Array<CCommonGameObject*> attachedObjects_;
};
