#pragma once

namespace Tresk {

class GeometryData;
class ShaderMatrixCache;
class SkinningPalette;

enum class DeformerType { Skinning };

/// Changes the shape of one sub-mesh of one mesh instance while it is drawn.
class Deformer {
 public:
  virtual ~Deformer() = default;

  virtual DeformerType GetType() const = 0;
  /// The geometry to draw in place of the sub-mesh's own.
  virtual GeometryData& GetGeometry() const = 0;
  /// Called before a draw binds anything.
  virtual void BeginDraw() = 0;
  /// Called with the view's values just before they are bound.
  virtual void PrepareDraw(ShaderMatrixCache& cache) = 0;
};

/// Skins `source` with the matrices of `palette`. It owns neither.
class CDeformerSkinning : public Deformer {
 public:
  CDeformerSkinning(GeometryData& source, const SkinningPalette& palette)
      : source_(source), palette_(palette) {}

  GeometryData& GetGeometry() const override { return source_; }
  const SkinningPalette& GetPalette() const { return palette_; }

 private:
  GeometryData& source_;
  const SkinningPalette& palette_;
};

/// Skinning in the vertex shader, which leaves nothing to do around a draw but to bind the palette.
class TDeformerSkinning final : public CDeformerSkinning {
 public:
  using CDeformerSkinning::CDeformerSkinning;

  DeformerType GetType() const override { return DeformerType::Skinning; }
  void BeginDraw() override {}
  void PrepareDraw(ShaderMatrixCache&) override {}
};

}  // namespace Tresk
