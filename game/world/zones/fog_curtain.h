#pragma once

#include <span>

#include "engine/core/math/vector.h"
#include "engine/graphics/material/dynamic_geometry.h"

class CCommonGameObject;

/// Walls on a border and a cap over them, which darken what lies behind.
class FogCurtain {
 public:
  static constexpr size_t kMinPoints = 3;
  static constexpr size_t kMaxPoints = 127;

  /// The border lies at height 0, and has a number of points within the limits above.
  FogCurtain(std::span<const Tresk::Vector3> border, float height);
  ~FogCurtain();
  FogCurtain(const FogCurtain&) = delete;
  FogCurtain& operator=(const FogCurtain&) = delete;

  /// From 0, which hides it, to 1.
  void SetStrength(float alpha);

  CCommonGameObject& Object() const { return *object_; }
  const Tresk::DynamicGeometry& Geometry() const { return geometry_; }

 private:
  void BuildGeometry(std::span<const Tresk::Vector3> border, float height);
  void ShowGeometry(std::span<const Tresk::Vector3> border, float height);

  Tresk::PoolPtr<Tresk::DynamicVertexBuffer> vertexBuffer_;
  Tresk::PoolPtr<Tresk::DynamicIndexBuffer> indexBuffer_;
  Tresk::DynamicGeometry geometry_{0, 0, 0};
  CCommonGameObject* object_ = nullptr;
};
