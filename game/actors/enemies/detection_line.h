#pragma once

#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/math/vector.h"

class CCommonGameObject;

/// The dotted line from a guard to the hero whom it sees. As the gauge fills, the dots grow together and
/// change colour. It owns its objects, and makes them all at once.
class DetectionLine {
 public:
  /// Hidden. It never shows a line much longer than `maxLength`.
  explicit DetectionLine(float maxLength);
  ~DetectionLine();
  DetectionLine(const DetectionLine&) = delete;
  DetectionLine& operator=(const DetectionLine&) = delete;

  /// Hides the line instead when the points are too near or too far apart for one.
  void Show(const Tresk::Vector3& from, const Tresk::Vector3& to, float gauge);
  void Hide();

  bool IsHidden() const { return hidden_; }
  std::span<CCommonGameObject* const> Dots() const { return dots_; }

 private:
  void Layout(const Tresk::Vector3& start, const Tresk::Vector3& direction, float length, size_t dotCount,
              float gauge);
  void HideDotsFrom(size_t first);

  CCommonGameObject* startPiece_ = nullptr;
  CCommonGameObject* endPiece_ = nullptr;
  Tresk::Array<CCommonGameObject*> dots_;
  bool hidden_ = false;
};
