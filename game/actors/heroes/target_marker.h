#pragma once

#include "engine/core/math/color.h"

class CCommonGameObject;

namespace Tresk {
class AnimationEntry;
}

/// The pulsing ring on the ground that marks what a hero is sent to, or could be. It starts hidden, and does
/// nothing when its model is not loaded.
class TargetMarker {
 public:
  TargetMarker();
  TargetMarker(const TargetMarker&) = delete;
  TargetMarker& operator=(const TargetMarker&) = delete;
  ~TargetMarker();

  /// On the ground below the point.
  void Place(const Tresk::Vector3& point, float scale);
  void SetShown(bool shown);
  void SetColor(const Tresk::Color& color, float alpha);
  void RestartAnimation();

  const Tresk::Vector3& Position() const { return position_; }
  CCommonGameObject* Object() const { return object_; }

 private:
  CCommonGameObject* object_ = nullptr;
  Tresk::AnimationEntry* entry_ = nullptr;
  Tresk::Vector3 position_;
};
