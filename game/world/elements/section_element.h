#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/color.h"
#include "game/world/grid/grid_cell.h"
#include "game/world/level/level_format.h"
#include "game/world/level/view_mode.h"

class CTaggedStream;
class CVoxel;
namespace Tresk {
class ContainerAllocator;
}

/// The pool of the level's elements and of all that they own. Valid while the world is initialised.
Tresk::ContainerAllocator& LevelPool();

/// The base of everything that a level holds. The section owns it; the level's file names its type and id.
class CSectionElement {
 public:
  static constexpr int kNoNumber = -1;

  virtual ~CSectionElement() = default;
  CSectionElement(const CSectionElement&) = delete;
  CSectionElement& operator=(const CSectionElement&) = delete;

  /// Reads the element's body. False fails the whole level.
  virtual bool Load(CTaggedStream& stream) = 0;
  virtual void Save(CTaggedStream& stream) const = 0;
  virtual void ApplyViewMode(ViewMode mode) = 0;
  virtual void SetSelected(bool selected) { selected_ = selected; }
  /// `wholeLevel` says that everything else moves by as much.
  virtual void MoveBy(int dx, int dz, bool wholeLevel) = 0;
  virtual void StampStaticFootprint(CVoxel&) {}
  /// How far along the ray the element is hit.
  virtual std::optional<float> RayTest(const Tresk::Vector3& /*origin*/,
                                       const Tresk::Vector3& /*direction*/) {
    return std::nullopt;
  }
  virtual bool IsAtCell(GridCell) const { return false; }
  virtual void CreateVisuals() = 0;
  virtual void ReleaseVisuals() = 0;
  virtual std::string_view GetTypeName() const { return "<Element>"; }
  /// Runs in place of the frame's update while the level is edited.
  virtual void UpdateEditor() {}

  /// The type name, with the number when it has one: "Lever.007". Lasts until the number changes.
  const std::string& GetName() const;

  SectionElementType Type() const { return type_; }
  /// Unique within the level.
  int Id() const { return id_; }
  bool IsSelected() const { return selected_; }
  /// Counts mechanisms by kind and guards' elements by type, from 1.
  void SetNumber(int number);

 protected:
  CSectionElement(SectionElementType type, int id) : type_(type), id_(id) {}

  /// What stands before the number in its name.
  virtual std::string NameStem() const { return std::string(GetTypeName()); }
  /// The colour bias that marks the element while it is selected.
  Tresk::Color SelectionHighlight() const;
  /// Whether the mode is not Play and the level's view flags have `flag`.
  static bool IsShownForEditing(ViewMode mode, uint32_t flag);

 private:
  SectionElementType type_;
  int id_ = 0;
  bool selected_ = false;
  int number_ = kNoNumber;
  mutable std::string name_;
};
