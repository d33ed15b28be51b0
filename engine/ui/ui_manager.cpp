/*
 * Turns the layers of the node tree into quads and mesh draws on a render pipeline. Init builds
 * the layers and an empty scene, SetupPipeline adds a view of that scene and the blend presets,
 * and AddLayerCommands gives each layer of one half its quad list. After that, Update walks the
 * trees, and EmitQuad puts each quad into the list of its layer. The order matters: SetupPipeline
 * needs the scene from Init, and it clears the lists, so AddLayerCommands has to follow it.
 */
#include "engine/ui/ui_manager.h"

#include "engine/graphics/device/render_context.h"
#include "engine/graphics/device/texture.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/pipeline/quad_list.h"
#include "engine/graphics/pipeline/render_pipeline.h"
#include "engine/graphics/visibility/visibility_grid.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_desc.h"
#include "engine/scene/scene_globals.h"

namespace Tresk {
namespace {

constexpr std::string_view kViewName = "ui view";
constexpr std::string_view kQueueName = "ui queue";
constexpr uint32_t kSpriteSetGrowBy = 32;
constexpr float kAlphaReference = 0.01f;
constexpr float kNearDistance = 0.1f;
constexpr float kFarDistance = 150;

// The factors weigh the source and the destination: (Zero, SrcColor) multiplies what is on the
// target by the quad's colour, and ReverseSubtract takes the weighted quad away from it.
constexpr ContextSettings Preset(BlendMode mode, BlendFactor source, BlendFactor destination) {
  return {.colorWrite = true,
          .alphaTest = AlphaTest::Greater,
          .alphaRef = kAlphaReference,
          .blendMode = mode,
          .srcBlend = source,
          .dstBlend = destination};
}

/// In the order of UIBlendMode.
constexpr ContextSettings kPresets[] = {
    Preset(BlendMode::Add, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha),
    Preset(BlendMode::Add, BlendFactor::SrcAlpha, BlendFactor::One),
    Preset(BlendMode::Add, BlendFactor::Zero, BlendFactor::SrcColor),
    Preset(BlendMode::ReverseSubtract, BlendFactor::SrcAlpha, BlendFactor::One),
};

struct MeshPart {
  RenderBucket bucket = RenderBucket::None;
  std::string_view technique;
};
// Drawn in this order within a layer, so blended meshes come after the solid ones they may cover.
constexpr MeshPart kMeshParts[] = {{RenderBucket::Opaque, "OPAQUE"},
                                   {RenderBucket::CutOut, "OPAQUE_ALPHA"},
                                   {RenderBucket::AlphaBlended, "ALPHA"}};

PoolPtr<Scene> CreateEmptyScene() {
  constexpr SceneDesc::Room kLittleRoom{1, 10};
  SceneDesc desc;
  desc.nodes = desc.pendingDeletes = desc.pathLinks = kLittleRoom;
  desc.objects.fill(kLittleRoom);
  desc.components.fill(kLittleRoom);
  PoolPtr<Scene> scene = SceneGlobals::CreateScene(desc);
  scene->visibility->enabled = false;
  return scene;
}

// Only the width depends on the scale: 1 shows x from 0 to 1, and 2 shows 0.25 to 0.75. The scale
// must not be zero.
Camera OrthographicCamera(float designScale) {
  Camera camera;
  camera.orthographic = true;
  camera.left = 0.5f - 0.5f / designScale;
  camera.right = 0.5f + 0.5f / designScale;
  camera.bottom = 0;
  camera.top = 1;
  camera.nearDist = kNearDistance;
  camera.farDist = kFarDistance;
  return camera;
}

void DestroyDescendants(UINode& node) {
  // The first child is fetched anew each time, since a destroyed node leaves the tree. Its own
  // descendants go before it, so its destructor has no children to hand up.
  while (UINode* child = node.FirstChild()) {
    DestroyDescendants(*child);
    PoolDeleter<UINode>{child->ownerPool ? *child->ownerPool : Pools::ui}(child);
  }
}

// Names are not checked for duplicates: a second entry of the same name is added, and lookups by
// name keep finding the first. Entries are allocated one by one, so pointers to them survive
// growth of the registry.
template <class Entry, class Handle>
Entry* Register(Array<PoolPtr<Entry>>& registry, std::string_view name, Handle resource) {
  if (!resource) return nullptr;
  Entry* entry = registry.EmplaceBack(MakePooled<Entry>(Pools::ui)).get();
  entry->resource = resource;
  entry->name = InternedString(name);
  entry->texture = resource->texture.Get();
  return entry;
}

template <class Entry>
Entry* FindByName(const Array<PoolPtr<Entry>>& registry, std::string_view name) {
  for (const PoolPtr<Entry>& entry : registry) {
    if (entry->name.Text() == name) return entry.get();
  }
  return nullptr;
}

}  // namespace

UIManager::UIManager() : spriteSets_(Pools::ui, kSpriteSetGrowBy), fonts_(Pools::ui) {}

UIManager::~UIManager() { Clear(); }

void UIManager::Init() {
  // Lets Init be called again. Node ids are not restarted by this; they go on from the last one.
  Clear();
  scene = CreateEmptyScene();
  for (int layer = 0; layer < kLayerCount; ++layer) {
    layers_[static_cast<size_t>(layer)] = MakePooled<UIRootNode>(Pools::ui, layer);
  }

  // The size is read once, so these factors do not follow a later change of the screen. 1920 by
  // 1080 gives an aspect of about 1.78.
  const RenderTarget& screen = *GraphicGlobals::renderContext->defaultColorBuffer;
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  inverseWidth = 1 / width;
  inverseHeight = 1 / height;
  textPixelScale = spritePixelScale = designScale = 1;
  aspectLow = aspectHigh = width / height;
}

void UIManager::Clear() {
  scene.reset();
  quadLists_ = {};
  for (PoolPtr<UIRootNode>& root : layers_) {
    if (root) DestroyDescendants(*root);
    root.reset();
  }
  // Entries go after the nodes, because a node's UIAssetReference still lowers the entry's count
  // when it is destroyed.
  spriteSets_.Clear();
  fonts_.Clear();
  pipeline = nullptr;
  view = nullptr;
  viewport = nullptr;
  input = nullptr;
  buttonCodes[0] = 0;
  useMapping[0] = false;
}

void UIManager::SetupPipeline(RenderPipeline& renderPipeline) {
  pipeline = &renderPipeline;
  // The design scale is read here, and Init sets it to 1, so another value has to be written
  // between the two calls to shape this camera.
  view = &pipeline->AddRenderView(kViewName, *scene, OrthographicCamera(designScale));
  pipeline->AddRenderQueue(kQueueName);
  // EmitQuad finds the pipeline's index of a preset by blend mode, so kPresets and UIBlendMode
  // must change together.
  for (size_t i = 0; i < kBlendModeCount; ++i) presets_[i] = pipeline->contextSettings.Add(kPresets[i]);
  // These pointers may belong to an earlier pipeline. Until AddLayerCommands runs, quads are
  // dropped.
  viewport = nullptr;
  quadLists_ = {};
}

void UIManager::AddLayerCommands(bool firstHalf) {
  pipeline->AddSetRenderView(kViewName);
  pipeline->AddSetRenderQueue(kQueueName);
  viewport = &pipeline->AddSetViewport({0, 0, 1, 1});
  pipeline->AddPrepareRenderView();
  pipeline->AddComputeVisibility();
  pipeline->AddClearBuffers(Color::Transparent, false, 1);

  const uint32_t firstLayer = firstHalf ? 0 : kLayersPerHalf;
  // Layers 0 to 9 or 10 to 19. Each adds its quads and then its meshes, so a higher layer is drawn
  // over a lower one.
  for (uint32_t layer = firstLayer; layer < firstLayer + kLayersPerHalf; ++layer) {
    quadLists_[layer] = &pipeline->AddDrawQuadList();
    for (const MeshPart& part : kMeshParts) {
      pipeline->AddDrawRenderQueuePart(layer, layer, part.bucket, part.technique, part.technique);
    }
  }
}

UISpriteSetEntry* UIManager::AddSpriteSet(std::string_view name, SpriteSetHandle resource) {
  return Register(spriteSets_, name, resource);
}

UIFontEntry* UIManager::AddFont(std::string_view name, FontHandle resource, float fontScale) {
  UIFontEntry* entry = Register(fonts_, name, resource);
  if (entry) entry->fontScale = fontScale;
  return entry;
}

void UIManager::RemoveSpriteSet(const UISpriteSetEntry* entry) { spriteSets_.Remove(entry); }

void UIManager::RemoveFont(const UIFontEntry* entry) { fonts_.Remove(entry); }

UISpriteSetEntry* UIManager::FindSpriteSet(std::string_view name) const {
  return FindByName(spriteSets_, name);
}

UIFontEntry* UIManager::FindFont(std::string_view name) const { return FindByName(fonts_, name); }

void UIManager::Update() {
  // The first half's listeners run before the second half is laid out, so what they change there
  // shows in the same frame.
  UpdateHalf(0);
  UpdateHalf(kLayersPerHalf);
}

void UIManager::UpdateHalf(int firstLayer) {
  pendingEvents = {};
  for (int layer = firstLayer; layer < firstLayer + kLayersPerHalf; ++layer) {
    if (Layer(layer).FirstChild()) Layer(layer).UpdateTree(this, false, AspectOf(layer), layer);
  }
  // Fired when the walk is over, so a listener can link, move or destroy nodes without upsetting
  // the loops over children.
  pendingEvents.Fire();
}

void UIManager::EmitQuad(int layer, const UIQuad& quad) {
  RCCmdDrawQuadList* list = quadLists_[static_cast<size_t>(layer)];
  // A quad with one transparent edge is kept, as it fades. The layer is not range-checked and must
  // be from 0 to 19.
  if (!list || (quad.topColor.a == 0 && quad.bottomColor.a == 0)) return;

  const auto onScreen = [aspect = AspectOf(layer)](const Vector2& point) {
    // With an aspect of 2, y = 0.25 becomes 0 and y = 0.75 becomes 1: only that band of UI units
    // is on the screen.
    return Vector2{point.x, UIToScreenY(point.y, aspect)};
  };
  // These names bind by position, so reordering the members of UICorners or UITextureRect would
  // silently swap corners.
  const auto& [topLeft, topRight, bottomLeft, bottomRight] = quad.corners;
  const auto& [ua, va, ub, vb] = quad.uv;
  const uint32_t top = PackRgba(quad.topColor);
  const uint32_t bottom = PackRgba(quad.bottomColor);
  // UICorners goes row by row, but the list is given the corners in a ring, with the bottom right
  // third. Positions, texture coordinates and colours must all keep that order.
  list->AddQuad(
      {.corners = {onScreen(topLeft), onScreen(topRight), onScreen(bottomRight), onScreen(bottomLeft)},
       .uvs = {{{ua, va}, {ub, va}, {ub, vb}, {ua, vb}}},
       .colors = {top, top, bottom, bottom},
       .texture = quad.texture,
       .settingsIndex = static_cast<uint32_t>(presets_[static_cast<size_t>(quad.blendMode)]),
       .depth = quad.depth});
}

}  // namespace Tresk
