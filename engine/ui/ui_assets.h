#pragma once

#include <cstdint>

#include "engine/core/names/interned_string.h"
#include "engine/resource/records/font_resource.h"
#include "engine/resource/records/sprite_set_resource.h"

namespace Tresk {

class TTexture;

/// A resource that is registered with the UI manager, which owns the entry.
template <class Handle>
struct UIAssetEntry {
  int32_t refCount = 0;  ///< The nodes that use it.
  Handle resource;
  InternedString name;
  const TTexture* texture = nullptr;  ///< Null when the resource has none.
};

struct UISpriteSetEntry : UIAssetEntry<SpriteSetHandle> {};

struct UIFontEntry : UIAssetEntry<FontHandle> {
  float fontScale = 1;  ///< The share of the line height that lies above the baseline.
};

/// A node's counted use of an entry, or of none.
template <class Entry>
class UIAssetReference {
 public:
  UIAssetReference() = default;
  UIAssetReference(const UIAssetReference&) = delete;
  UIAssetReference& operator=(const UIAssetReference&) = delete;
  ~UIAssetReference() { Set(nullptr); }

  void Set(Entry* entry) {
    if (entry) ++entry->refCount;
    if (entry_) --entry_->refCount;
    entry_ = entry;
  }
  Entry* Get() const { return entry_; }
  Entry* operator->() const { return entry_; }
  explicit operator bool() const { return entry_ != nullptr; }

 private:
  Entry* entry_ = nullptr;
};

}  // namespace Tresk
