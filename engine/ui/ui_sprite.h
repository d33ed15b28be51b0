#pragma once

#include <string_view>

#include "engine/ui/ui_manager.h"

namespace Tresk {

/// Shows one frame of a registered sprite set. Without a set, or without a frame of that set, it draws
/// nothing.
class UISprite : public UINode {
 public:
  static constexpr int32_t kNoFrame = -1;

  UISprite() : UINode(UINodeType::Sprite) {}

  /// A name that is not registered leaves it without a set. The frame index stays.
  void SetSpriteSet(std::string_view name);
  void SetSpriteSet(UISpriteSetEntry* entry) { spriteSet.Set(entry); }
  /// Changing to a frame of the set also gives the node that frame's size.
  void SetFrame(int32_t index);
  void SetFrameByName(std::string_view name);
  /// Takes the other's set and frame, but not its size.
  void CopySprite(const UISprite& other);
  /// The frame of its set that it shows; null when it has none.
  const SpriteFrame* CurrentFrame() const;

  UIAssetReference<UISpriteSetEntry> spriteSet;
  int32_t frame = kNoFrame;
  /// Drawn, through `uv`, in place of the frame. Not owned.
  const TTexture* customTexture = nullptr;
  UITextureRect uv;
  bool flipU = false;
  bool flipV = false;

 private:
  void Render(int layer) override;
  std::span<const SpriteFrame> Frames() const;
};

}  // namespace Tresk
