#pragma once

#include "engine/resource/resource_handle.h"

namespace Tresk {

class EntryDecoder;

/// Decodes an entry by the handler of its type. Morphs and unknown types give an empty slot.
ResourceSlot RunHandler(ResourceType type, EntryDecoder& entry);

// A handler decodes and checks one record and returns the entry's slot, which means nothing when it has
// reported damage to the decoder. There is no release: what a handler makes belongs to the package's ledger.
struct TextureHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct ShaderHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct MaterialHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct MeshHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct SkeletonHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct AnimationHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct AnimationSystemHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct PhysicSystemHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct LevelHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct SubLevelHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct GoModelHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct ParticleSystemHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct FontHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};
struct SpriteSetHandler {
  static ResourceSlot Register(EntryDecoder& entry);
};

}  // namespace Tresk
