/*
 * Picks a frame of a sprite set, sizes the node after it and emits it as one textured quad; sizing
 * and drawing both go through CurrentFrame, so an index outside the set does neither.
 */
#include "engine/ui/ui_sprite.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/device/texture.h"
#include "engine/ui/ui_globals.h"

namespace Tresk {

void UISprite::SetSpriteSet(std::string_view name) { SetSpriteSet(UIGlobals::manager->FindSpriteSet(name)); }

void UISprite::SetFrame(int32_t index) {
  // The index already held is passed over, so a change of set alone leaves the size as it was.
  if (index == frame) return;
  frame = index;
  const SpriteFrame* shown = CurrentFrame();
  if (!shown || !spriteSet->texture) return;

  const UIManager& manager = *UIGlobals::manager;
  const Vector2 pixels{AbsF(shown->ub - shown->ua) * static_cast<float>(spriteSet->texture->width),
                       AbsF(shown->vb - shown->va) * static_cast<float>(spriteSet->texture->height)};
  // inverseWidth serves both axes, which keeps the frame's proportions. A frame from u 0.25 to 0.5
  // of a texture 256 wide counts as 64 pixels here.
  const Vector2 units = pixels * manager.spritePixelScale * manager.inverseWidth;
  SetSize(units.x, units.y);
}

void UISprite::SetFrameByName(std::string_view name) {
  const std::span<const SpriteFrame> frames = Frames();
  const auto found =
      std::ranges::find(frames, name, [](const SpriteFrame& each) { return each.name.Text(); });
  // An unknown name hides the sprite.
  SetFrame(found != frames.end() ? static_cast<int32_t>(found - frames.begin()) : kNoFrame);
}

void UISprite::CopySprite(const UISprite& other) {
  SetSpriteSet(other.spriteSet.Get());
  frame = other.frame;
}

void UISprite::Render(int layer) {
  const SpriteFrame* shown = CurrentFrame();
  // A custom texture, too, is drawn only while there is a current frame.
  if (!shown) return;

  UITextureRect area = customTexture ? uv : UITextureRect{shown->ua, shown->va, shown->ub, shown->vb};
  if (flipU) std::swap(area.ua, area.ub);
  if (flipV) std::swap(area.va, area.vb);
  const TTexture* texture = customTexture ? customTexture : spriteSet->texture;
  UIGlobals::manager->EmitQuad(layer,
                               {GetCorners(), area, worldColor, worldColor, texture, blendMode, depth});
}

std::span<const SpriteFrame> UISprite::Frames() const {
  return spriteSet ? spriteSet->resource->frames : std::span<const SpriteFrame>();
}

const SpriteFrame* UISprite::CurrentFrame() const {
  const std::span<const SpriteFrame> frames = Frames();
  const auto index = static_cast<size_t>(frame);
  return frame >= 0 && index < frames.size() ? &frames[index] : nullptr;
}

}  // namespace Tresk
