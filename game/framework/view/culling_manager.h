#pragma once

#include "engine/core/containers/array.h"
#include "game/base/manager_base.h"

class CCommonGameObject;
namespace Tresk {
class RenderView;
}

/// Hides the moving objects that lie outside a cone around the game camera's view, and the scenery whose
/// box lies outside the camera's frustum. Objects register themselves: see CCommonGameObject::SetCulling.
class CCullingManager : public CManagerBase {
 public:
  CCullingManager() : CManagerBase(UpdatePriority::Last) {}

  void Update() override;

  /// A static object keeps the visibility that its owner gives it.
  void RegisterStatic(CCommonGameObject& object);
  /// The object is tested with the radius that its model has now.
  void RegisterDynamic(CCommonGameObject& object);
  /// A static object that runs no logic, tested with the box of its model at the time.
  void RegisterScenery(CCommonGameObject& object);
  /// Removes the object's oldest registration, if it has any.
  void Unregister(CCommonGameObject& object);

  size_t RegistrationCount() const { return entries_.Size(); }

 private:
  static constexpr uint32_t kGrowBy = 256;

  void UpdateScenery(const Tresk::RenderView& view);

  struct Entry {
    CCommonGameObject* object = nullptr;
    bool moving = false;
    bool scenery = false;
    float radius = 0;

    bool operator==(const CCommonGameObject* other) const { return object == other; }
  };

  Tresk::Array<Entry> entries_{Tresk::ContainerAllocator::Default(), kGrowBy};
  /// Copies of the moving ones and of the scenery, so that a frame need not pass over every static object.
  Tresk::Array<Entry> moving_;
  Tresk::Array<Entry> scenery_;
};
