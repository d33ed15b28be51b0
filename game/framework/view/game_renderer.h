#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math/color.h"
#include "engine/core/math/matrix.h"
#include "engine/core/memory/pool_ptr.h"

namespace Tresk {
class RCCmdDrawQuadList;
class RenderPipeline;
class RenderView;
class Scene;
class TTexture;
struct Camera;
}  // namespace Tresk

/// The views, each over the scene of the same name. The last is never drawn.
enum class GameView { Game, UnderUi, OverUi, SecondaryScreen };
inline constexpr size_t kGameViewCount = 4;

/// How a picture of another shape than the screen's is shown.
enum class PictureFit {
  KeepAspect,  ///< Whole, between black bars.
  Fill,        ///< Over the whole screen, cropped.
};

/// A rectangle of the screen and the part of a picture that it shows, both from (0, 0) at the top left to (1,
/// 1).
struct PicturePlacement {
  Tresk::Vector2 screenMin{0, 0};
  Tresk::Vector2 screenMax{1, 1};
  Tresk::Vector2 uvMin{0, 0};
  Tresk::Vector2 uvMax{1, 1};
};

/// Aspects are width / height.
PicturePlacement PlacePicture(float screenAspect, float pictureAspect, PictureFit fit);

/// Adds to the pass being built the draws of one layer of the view set last: each technique of the solid
/// buckets, then of the blended ones, then a flush. Every view draws its layers so.
void AddLayerDraws(Tresk::RenderPipeline& pipeline, uint32_t layer);

/// The game's render pipeline. Its one pass draws, from back to front: a full-screen picture, the level, the
/// under-UI scene, the UI and the over-UI scene.
class GameRenderer {
 public:
  /// The scenes, in the order of GameView, must outlive the renderer.
  explicit GameRenderer(const std::array<Tresk::Scene*, kGameViewCount>& scenes);
  ~GameRenderer();

  /// Has the pass drawn by the next engine frame.
  void SubmitFrame();

  Tresk::RenderView& View(GameView view) const { return *views_[static_cast<size_t>(view)]; }
  void SetCamera(const Tresk::Matrix34& cameraToWorld, GameView view);
  /// Gives the view that projection, but with the back buffer's aspect, and returns the view's own copy.
  Tresk::Camera& GetProjection(GameView view, const Tresk::Camera& projection);
  /// The ambient light of what the view draws without lights of its own.
  void SetViewColour(GameView view, const Tresk::Color& ambient);

  /// Shows a picture behind everything else, until it is replaced; null shows none. Clear it before it is
  /// freed.
  void SetScreenTexture(Tresk::TTexture* texture, PictureFit fit = PictureFit::Fill);
  Tresk::TTexture* ScreenTexture() const { return screenTexture_; }

  /// The back buffer's width / height.
  static float ScreenAspect();

 private:
  void BuildPipeline(const std::array<Tresk::Scene*, kGameViewCount>& scenes);
  void BeginView(GameView view);
  void AddGameBlock();
  void AddUnderUiBlock();
  void AddOverUiBlock();
  void DrawScreenQuads();

  Tresk::PoolPtr<Tresk::RenderPipeline> pipeline_;
  std::array<Tresk::RenderView*, kGameViewCount> views_ = {};
  Tresk::RCCmdDrawQuadList* quadList_ = nullptr;
  Tresk::TTexture* screenTexture_ = nullptr;
  PictureFit fit_ = PictureFit::Fill;
};
