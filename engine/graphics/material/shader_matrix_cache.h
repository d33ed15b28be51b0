#pragma once

#include <cstdint>

#include "engine/core/math/color.h"
#include "engine/core/math/matrix.h"

namespace Tresk {

class TTexture;
struct LightBlock;

inline constexpr int32_t kNoFog = 0;
inline constexpr int32_t kNoShadowLight = 255;

/// Every engine value that a shader may ask for during one draw of a view. Derived matrices are computed
/// when first asked for and kept until one of their sources changes. All matrices start as the identity.
class ShaderMatrixCache {
 public:
  /// Forgets the derived matrices, the lights and the shadow maps.
  void Reset();

  void SetWorld(const Matrix34& world);
  /// `view` must be a rotation and a translation.
  void SetView(const Matrix34& view);
  void SetProjection(const Matrix44& projection);
  void SetShadowMatrix(const Matrix44& matrix) { shadowMatrix_ = matrix; }
  void SetProjectorMatrix(const Matrix44& matrix) { projectorMatrix_ = matrix; }

  const Matrix34& GetWorld() const { return world_; }
  const Matrix34& GetView() const { return view_; }
  const Matrix44& GetProjection() const { return projection_; }
  const Matrix44& GetShadowMatrix() const { return shadowMatrix_; }
  const Matrix44& GetProjectorMatrix() const { return projectorMatrix_; }

  const Matrix34& GetWorldView();
  const Matrix44& GetViewProjection();
  const Matrix44& GetWorldViewProjection();
  const Matrix34& GetInverseWorld();
  const Matrix34& GetInverseView();
  const Matrix34& GetInverseWorldView();
  /// Keeps its last value while the view-projection is singular.
  const Matrix44& GetInverseViewProjection();

  /// 0 without a light block.
  uint32_t GetLightCount() const;

  float nearDist = 0;
  float farDist = 0;
  const LightBlock* lights = nullptr;
  int32_t shadowLightIndex = 0;
  Color shadowColor;
  bool receiveShadows = false;
  Color colorBias;
  Color colorScale;
  TTexture* shadowMap = nullptr;
  TTexture* shadowMapMask = nullptr;
  int32_t fogType = kNoFog;
  float fogStart = 0;
  float fogEnd = 0;
  Color fogColor;

 private:
  enum Derived : uint32_t {
    kWorldView = 1 << 0,
    kViewProjection = 1 << 1,
    kWorldViewProjection = 1 << 2,
    kInverseWorld = 1 << 3,
    kInverseView = 1 << 4,
    kInverseWorldView = 1 << 5,
    kInverseViewProjection = 1 << 6,
    kAllDerived = (1 << 7) - 1,
  };

  /// Whether the matrix was stale. It counts as fresh afterwards.
  bool TakeStale(Derived matrix);

  Matrix34 world_;
  Matrix34 view_;
  Matrix44 projection_;
  Matrix34 worldView_;
  Matrix44 viewProjection_;
  Matrix44 worldViewProjection_;
  Matrix34 inverseWorld_;
  Matrix34 inverseView_;
  Matrix34 inverseWorldView_;
  Matrix44 inverseViewProjection_;
  Matrix44 shadowMatrix_;
  Matrix44 projectorMatrix_;
  uint32_t stale_ = kAllDerived;
};

}  // namespace Tresk
