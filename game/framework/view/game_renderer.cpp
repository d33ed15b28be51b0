/*
 * Records one render pass at construction and submits that same pass every frame; what varies goes
 * through the views and the quad list. The order of the Add calls is the order of drawing. Each
 * block selects its queue and view by name and clears the depth, so that it covers the blocks
 * before it whatever their distances. The UI manager must exist before a renderer is made, because
 * its layers are recorded into the pass.
 */
#include "game/framework/view/game_renderer.h"

#include <span>

#include "engine/core/memory/module_pools.h"
#include "engine/graphics/device/render_context.h"
#include "engine/graphics/device/render_target.h"
#include "engine/graphics/device/texture.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/pipeline/quad_list.h"
#include "engine/graphics/pipeline/render_pipeline.h"
#include "engine/graphics/pipeline/render_view.h"
#include "engine/scene/camera.h"
#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"

using Tresk::RenderBucket;

namespace {

constexpr std::string_view kPassName = "render pass";

struct ViewNames {
  std::string_view view;
  std::string_view queue;
};

// Indexed by GameView, so the rows must keep the order of the enum. The last row gets a view and a
// queue, but no block draws them.
constexpr ViewNames kViewNames[kGameViewCount] = {
    {"render view game", "render queue"},
    {"render view under ui", "render queue under ui"},
    {"render view over ui", "render queue over ui"},
    {"render view secondary screen", "render queue secondary screen"},
};

/// The materials of one technique, and the technique with which their bucket draws them.
struct QueuePart {
  RenderBucket bucket = RenderBucket::Opaque;
  std::string_view materialTechnique;
  std::string_view drawTechnique;
};

constexpr QueuePart kSolidParts[] = {
    {RenderBucket::Opaque, "OPAQUE", "OPAQUE"},
    {RenderBucket::Opaque, "OPAQUE_VC", "OPAQUE_VC"},
    {RenderBucket::CutOut, "OPAQUE_ALPHA", "OPAQUE_ALPHA"},
    {RenderBucket::CutOut, "OPAQUE_ALPHA_VC", "OPAQUE_ALPHA_VC"},
};
// Here the two techniques differ: an ADDITIVE_VC material is picked by that name but drawn with
// OPAQUE_VC.
constexpr QueuePart kBlendedParts[] = {
    {RenderBucket::AlphaBlended, "ALPHA", "OPAQUE"},
    {RenderBucket::AlphaBlended, "ALPHA_VC", "OPAQUE_VC"},
    {RenderBucket::Additive, "ADDITIVE", "OPAQUE"},
    {RenderBucket::Additive, "ADDITIVE_VC", "OPAQUE_VC"},
    {RenderBucket::Multiplicative, "MULTIPLICATIVE", "OPAQUE"},
    {RenderBucket::Multiplicative, "MULTIPLICATIVE_VC", "OPAQUE_VC"},
};
// The ground layer gets this part alone, so the game block draws no material of another technique
// there.
constexpr QueuePart kGroundParts[] = {{RenderBucket::Opaque, "OPAQUE_VC", "OPAQUE_VC"}};
constexpr QueuePart kDepthOnlyParts[] = {
    {RenderBucket::Custom, "OPAQUE", "OPAQUE"},
    {RenderBucket::Custom, "OPAQUE_VC", "OPAQUE_VC"},
};

constexpr uint32_t kBaseLayer = 0;
constexpr uint32_t kGroundLayer = 4;
// Layer 4 is absent because AddGameBlock draws it between the solid and the blended parts of layer
// 0.
constexpr uint32_t kUpperLayers[] = {1, 2, 3, 5};
constexpr float kFarDepth = 1.0f;

void AddParts(Tresk::RenderPipeline& pipeline, uint32_t layer, std::span<const QueuePart> parts) {
  for (const QueuePart& part : parts) {
    pipeline.AddDrawRenderQueuePart(layer, layer, part.bucket, part.materialTechnique, part.drawTechnique);
  }
}

// Only a starting value: GetProjection overwrites the whole camera of a view.
Tresk::Camera InitialProjection() {
  return Tresk::Camera().Init(0.1f, 500.0f, 30 * Tresk::DegToRad, 16.0f / 9.0f);
}

/// The corners of a rectangle, clockwise from the top left.
std::array<Tresk::Vector2, 4> Corners(const Tresk::Vector2& min, const Tresk::Vector2& max) {
  return {min, {max.x, min.y}, max, {min.x, max.y}};
}

}  // namespace

// Needs the queue and view chosen beforehand, as BeginView does. The flush ends the layer, so a
// later layer is drawn over its blended parts.
void AddLayerDraws(Tresk::RenderPipeline& pipeline, uint32_t layer) {
  AddParts(pipeline, layer, kSolidParts);
  AddParts(pipeline, layer, kBlendedParts);
  pipeline.AddFlushRenderQueues();
}

// Splits the mismatch of the two shapes evenly between two opposite edges. A 4:3 picture on a 16:9
// screen has a ratio of 0.75 and a margin of 0.125: KeepAspect shows it from x 0.125 to 0.875,
// while Fill covers the screen with its rows from 0.125 to 0.875. Equal aspects give a margin of 0
// and leave both rectangles whole.
PicturePlacement PlacePicture(float screenAspect, float pictureAspect, PictureFit fit) {
  const bool screenIsWider = screenAspect >= pictureAspect;
  const float margin =
      (1 - (screenIsWider ? pictureAspect / screenAspect : screenAspect / pictureAspect)) / 2;
  const Tresk::Vector2 sides{margin, 0};
  const Tresk::Vector2 topAndBottom{0, margin};

  PicturePlacement placement;
  if (fit == PictureFit::KeepAspect) {
    placement.screenMin = screenIsWider ? sides : topAndBottom;
    placement.screenMax -= placement.screenMin;
  } else {
    // Cropping takes the other pair of edges than the bars would: on a wider screen the picture
    // fills the width and loses its top and bottom.
    placement.uvMin = screenIsWider ? topAndBottom : sides;
    placement.uvMax -= placement.uvMin;
  }
  return placement;
}

GameRenderer::GameRenderer(const std::array<Tresk::Scene*, kGameViewCount>& scenes)
    : pipeline_(Tresk::MakePooled<Tresk::RenderPipeline>(Tresk::Pools::graphic)) {
  BuildPipeline(scenes);
}

GameRenderer::~GameRenderer() = default;

void GameRenderer::BuildPipeline(const std::array<Tresk::Scene*, kGameViewCount>& scenes) {
  // The views and queues are registered before the pass is recorded, since its blocks refer to
  // them by name.
  for (size_t i = 0; i < kGameViewCount; ++i) {
    views_[i] = &pipeline_->AddRenderView(kViewNames[i].view, *scenes[i], InitialProjection());
    views_[i]->SetAmbientTop(Tresk::Color::Transparent);
    pipeline_->AddRenderQueue(kViewNames[i].queue);
  }
  Tresk::UIManager& ui = *Tresk::UIGlobals::manager;
  ui.SetupPipeline(*pipeline_);

  pipeline_->AddPass(kPassName);
  pipeline_->AddSetColorBuffer();
  pipeline_->AddSetDepthStencilBuffer();
  pipeline_->AddSetScreen(0);
  pipeline_->AddBegin();
  pipeline_->AddSetViewport({});
  AddGameBlock();
  AddUnderUiBlock();
  // The place of this call puts the UI over the under-UI scene and beneath the over-UI one.
  ui.AddLayerCommands(/*firstHalf=*/true);
  AddOverUiBlock();
  pipeline_->AddEnd();
  pipeline_->PreparePass();
}

void GameRenderer::BeginView(GameView view) {
  const ViewNames& names = kViewNames[static_cast<size_t>(view)];
  pipeline_->AddSetRenderQueue(names.queue);
  pipeline_->AddSetRenderView(names.view);
  pipeline_->AddPrepareRenderView();
  pipeline_->AddComputeVisibility();
  // Only the first view clears the colour; a later one doing so would wipe out what is already
  // drawn. The depth is cleared for each.
  pipeline_->AddClearBuffers(Tresk::Color::Transparent, /*clearColor=*/view == GameView::Game, kFarDepth);
}

void GameRenderer::AddGameBlock() {
  BeginView(GameView::Game);
  pipeline_->AddSetAlphaWrite(true);
  pipeline_->AddCallFunction(nullptr, &View(GameView::Game));
  // Kept so that DrawScreenQuads can fill this command later. Recorded after the clear and ahead
  // of the level's parts, it puts the picture behind them.
  quadList_ = &pipeline_->AddDrawQuadList();

  AddParts(*pipeline_, kBaseLayer, kSolidParts);
  // The ground goes in before the blended parts of layer 0, which are thus laid over it.
  AddParts(*pipeline_, kGroundLayer, kGroundParts);
  AddParts(*pipeline_, kBaseLayer, kBlendedParts);
  pipeline_->AddFlushRenderQueues();
  for (const uint32_t layer : kUpperLayers) AddLayerDraws(*pipeline_, layer);
  pipeline_->AddFlushDebugPrimitives();
}

void GameRenderer::AddUnderUiBlock() {
  BeginView(GameView::UnderUi);
  AddLayerDraws(*pipeline_, kBaseLayer);
  pipeline_->AddFlushDebugPrimitives();
}

void GameRenderer::AddOverUiBlock() {
  BeginView(GameView::OverUi);
  // With its depth laid down first, a model that fades shows only its outer surface.
  pipeline_->AddSetCustomContextSettings(
      {.depthFunc = Tresk::DepthFunc::LessEqual, .depthWrite = true, .colorWrite = false});
  // Recorded and flushed ahead of the layer's own draws, so that the depth is complete when colour
  // is written.
  AddParts(*pipeline_, kBaseLayer, kDepthOnlyParts);
  pipeline_->AddFlushRenderQueues();
  AddLayerDraws(*pipeline_, kBaseLayer);
  pipeline_->AddFlushDebugPrimitives();
}

void GameRenderer::SubmitFrame() {
  pipeline_->SubmitPass(kPassName);
  Tresk::GraphicGlobals::SubmitPipeline(*pipeline_);
  // The quad may follow the submission, because the pass is drawn only by the next engine frame.
  DrawScreenQuads();
}

void GameRenderer::DrawScreenQuads() {
  // A size of 0 would leave no usable aspect, so such a texture is passed over until it has one.
  if (!screenTexture_ || screenTexture_->width == 0 || screenTexture_->height == 0) return;
  const float pictureAspect =
      static_cast<float>(screenTexture_->width) / static_cast<float>(screenTexture_->height);
  // Worked out for each frame, so the picture follows a change of the back buffer's size or of the
  // fit.
  const PicturePlacement placement = PlacePicture(ScreenAspect(), pictureAspect, fit_);
  constexpr uint32_t kWhite = PackRgba(Tresk::Color::White);
  quadList_->AddQuad({
      .corners = Corners(placement.screenMin, placement.screenMax),
      .uvs = Corners(placement.uvMin, placement.uvMax),
      .colors = {kWhite, kWhite, kWhite, kWhite},
      .texture = screenTexture_,
      .settingsIndex =
          static_cast<uint32_t>(Tresk::GraphicGlobals::defaultSettings[Tresk::kPresetAlphaBlended]),
      .depth = -1,
  });
}

void GameRenderer::SetCamera(const Tresk::Matrix34& cameraToWorld, GameView view) {
  View(view).SetTransform(cameraToWorld);
}

// The reference returned is to the view's live camera, so changes made through it affect the view.
Tresk::Camera& GameRenderer::GetProjection(GameView view, const Tresk::Camera& projection) {
  Tresk::Camera& camera = View(view).GetCamera();
  camera = projection;
  // The copy brought along the aspect and the dirty flag of the caller's projection; both are
  // replaced here.
  camera.aspect = ScreenAspect();
  camera.dirty = true;
  return camera;
}

void GameRenderer::SetViewColour(GameView view, const Tresk::Color& ambient) {
  View(view).SetAmbientTop(ambient);
}

void GameRenderer::SetScreenTexture(Tresk::TTexture* texture, PictureFit fit) {
  // Only the pointer is stored, and the texture is read again in each DrawScreenQuads.
  screenTexture_ = texture;
  fit_ = fit;
}

float GameRenderer::ScreenAspect() {
  const Tresk::RenderTarget& backBuffer = *Tresk::GraphicGlobals::renderContext->defaultColorBuffer;
  // The casts keep the fraction: 1280 / 720 in integers would give 1 instead of 1.78.
  return static_cast<float>(backBuffer.width) / static_cast<float>(backBuffer.height);
}
