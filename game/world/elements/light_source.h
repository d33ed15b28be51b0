/*
 * Declares a level element whose public fields describe a light, and whose sphere is a private aid
 * for showing and picking it.
 */
#pragma once

#include "game/world/elements/section_element.h"

class CCommonGameObject;

/// A coloured point that lights the ground around it. Editing and testing show it as a sphere.
class CLightSource final : public CSectionElement {
 public:
  explicit CLightSource(int id) : CSectionElement(SectionElementType::LightSource, id) {}
  ~CLightSource() override;

  bool Load(CTaggedStream& stream) override;
  void Save(CTaggedStream& stream) const override;
  void ApplyViewMode(ViewMode mode) override;
  void MoveBy(int dx, int dz, bool wholeLevel) override;
  std::optional<float> RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) override;
  void CreateVisuals() override;
  void ReleaseVisuals() override;
  std::string_view GetTypeName() const override { return "Light"; }

  Tresk::Vector3 Position() const { return CellCentre(cell) + Tresk::Vector3{0, height, 0}; }

  // Writing to these fields directly does not update the sphere: MoveBy also places it, and
  // CreateVisuals applies both place and colour.
  GridCell cell;
  // Save leaves out the alpha.
  Tresk::Color colour{1, 1, 1, 1};
  /// World units.
  float height = 1.5f;
  float radius = 3.0f;

 private:
  void PlaceSphere();

  // Owned: made by CreateVisuals where markers are wanted, and null otherwise.
  CCommonGameObject* sphere_ = nullptr;
};
