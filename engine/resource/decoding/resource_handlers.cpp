/*
 * Chooses, by the type of a package entry, the handler that decodes it, and passes its slot back
 * unchanged, so a caller learns of damage from the decoder and not from here.
 */
#include "engine/resource/decoding/resource_handlers.h"

namespace Tresk {

ResourceSlot RunHandler(ResourceType type, EntryDecoder& entry) {
  switch (type) {
    case ResourceType::Texture: return TextureHandler::Register(entry);
    case ResourceType::Shader: return ShaderHandler::Register(entry);
    case ResourceType::RenderMaterial: return MaterialHandler::Register(entry);
    case ResourceType::RenderMesh: return MeshHandler::Register(entry);
    case ResourceType::Skeleton: return SkeletonHandler::Register(entry);
    case ResourceType::Animation: return AnimationHandler::Register(entry);
    case ResourceType::AnimationSystem: return AnimationSystemHandler::Register(entry);
    case ResourceType::PhysicSystem: return PhysicSystemHandler::Register(entry);
    case ResourceType::Level: return LevelHandler::Register(entry);
    case ResourceType::SubLevel: return SubLevelHandler::Register(entry);
    case ResourceType::GoModel: return GoModelHandler::Register(entry);
    case ResourceType::ParticleSystem: return ParticleSystemHandler::Register(entry);
    case ResourceType::Font: return FontHandler::Register(entry);
    case ResourceType::SpriteSet: return SpriteSetHandler::Register(entry);
    // The switch names Morph and has no default label, so compilers that warn about unhandled
    // enumerators can point at a type added later.
    case ResourceType::Morph: break;
  }
  // Keeps the requested type in a slot that no handler has filled.
  return {type};
}

}  // namespace Tresk
