#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/ui/ui_assets.h"
#include "engine/ui/ui_node.h"

namespace Tresk {

class InputState;
class RCCmdDrawQuadList;
struct RCCmdSetViewport;
class RenderPipeline;
class RenderView;
class Scene;

/// A rectangle of a texture: (ua, va) is shown at the top left and (ub, vb) at the bottom right.
struct UITextureRect {
  float ua = 0;
  float va = 0;
  float ub = 1;
  float vb = 1;
};

/// What a node hands over to be drawn.
struct UIQuad {
  UICorners corners;  ///< In UI units.
  UITextureRect uv;
  Color topColor;
  Color bottomColor;
  const TTexture* texture = nullptr;
  UIBlendMode blendMode = UIBlendMode::Alpha;
  float depth = 0;
};

/// Owns the layers of the 2D tree and the registered sprite sets and fonts, and turns the tree into screen
/// quads.
class UIManager {
 public:
  /// The first half of the layers belongs to the main screen, the other to the second screen.
  static constexpr int kLayerCount = 20;
  static constexpr int kLayersPerHalf = kLayerCount / 2;

  UIManager();
  UIManager(const UIManager&) = delete;
  UIManager& operator=(const UIManager&) = delete;
  ~UIManager();

  /// Makes empty layers and reads the screen's size.
  void Init();
  /// Destroys the layers with every node still in them, and removes all sprite sets and fonts.
  void Clear();

  /// Adds the UI's view, queue and presets. The pipeline must outlive the last Update, but not the manager.
  void SetupPipeline(RenderPipeline& renderPipeline);
  /// Appends the commands that draw one half of the layers to the pass that is being built. What is drawn
  /// into a half without commands is dropped.
  void AddLayerCommands(bool firstHalf);

  /// A null resource is not registered, and gives null. Remove an entry only after the nodes that use it have
  /// gone.
  UISpriteSetEntry* AddSpriteSet(std::string_view name, SpriteSetHandle resource);
  UIFontEntry* AddFont(std::string_view name, FontHandle resource, float fontScale = 1);
  void RemoveSpriteSet(const UISpriteSetEntry* entry);
  void RemoveFont(const UIFontEntry* entry);
  /// The first entry of that name, or null.
  UISpriteSetEntry* FindSpriteSet(std::string_view name) const;
  UIFontEntry* FindFont(std::string_view name) const;

  /// Once a frame: lays out and draws each half of the layers, and then fires its pointer events.
  void Update();
  void EmitQuad(int layer, const UIQuad& quad);

  UIRootNode& Layer(int layer) const { return *layers_[static_cast<size_t>(layer)]; }
  float AspectOf(int layer) const { return layer < kLayersPerHalf ? aspectLow : aspectHigh; }

  RenderPipeline* pipeline = nullptr;
  RenderView* view = nullptr;
  RCCmdSetViewport* viewport = nullptr;
  PoolPtr<Scene> scene;  ///< Its meshes are drawn over the quads of their layer.

  float inverseWidth = 1;  ///< UI units per pixel.
  float inverseHeight = 1;
  float textPixelScale = 1;
  float spritePixelScale = 1;
  float designScale = 1;
  float aspectLow = 1;  ///< Screen width over height, for the first half of the layers.
  float aspectHigh = 1;
  int32_t nextNodeId = 0;

  /// Its pointer drives the events; null for none.
  const InputState* input = nullptr;
  /// For each pointer button its key, or with `useMapping` its slot of the input record's key mapping.
  std::array<uint16_t, kUIPointerButtonCount> buttonCodes{};
  std::array<bool, kUIPointerButtonCount> useMapping{};
  UIPendingEvents pendingEvents;

 private:
  static constexpr size_t kBlendModeCount = 4;

  void UpdateHalf(int firstLayer);

  std::array<int, kBlendModeCount> presets_{};
  std::array<RCCmdDrawQuadList*, kLayerCount> quadLists_{};
  std::array<PoolPtr<UIRootNode>, kLayerCount> layers_;
  Array<PoolPtr<UISpriteSetEntry>> spriteSets_;
  Array<PoolPtr<UIFontEntry>> fonts_;
};

}  // namespace Tresk
