#pragma once

#include <array>
#include <cstdint>

#include "engine/core/containers/array.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/names/interned_string.h"
#include "engine/graphics/material/engine_parameters.h"

namespace Tresk {

class Deformer;
class Effect;
class PropertyList;
class ShaderMatrixCache;
struct EffectParameter;
struct EffectTechnique;
struct ShaderResource;

/// Hands techniques, material properties and engine values to the effect of one shader resource. Each name is
/// looked up once for as long as the effect is not made anew. What the effect does not declare is skipped,
/// and without an effect nothing happens. Made on any thread, used on the main thread.
class ShaderBinding {
 public:
  /// The record must outlive the binding.
  explicit ShaderBinding(const ShaderResource& record) : shader(&record) {}

  /// Null when the effect could not be made.
  Effect* GetEffect();

  /// Selects a technique, and turns skinning on if there is a skinning deformer and vertices have influences.
  void ApplyTechniqueAndSkinning(NameView technique, const Deformer* deformer = nullptr,
                                 uint32_t influenceCount = 0);
  /// A property without a value, such as a null texture, leaves its parameter as it is.
  void ApplyMaterialParameters(const PropertyList& properties);
  /// Sets those that the shader record lists.
  void ApplyEngineParameters(ShaderMatrixCache& cache);

  const ShaderResource* const shader;

 private:
  /// What an effect answered for the names asked so far.
  template <class Handle>
  class HandleCache {
   public:
    template <class Resolver>
    const Handle* Find(NameView name, Resolver resolve);
    void Clear() { rows_.Clear(); }

   private:
    struct Row {
      InternedString name;
      const Handle* handle = nullptr;
    };
    Array<Row> rows_{Pools::graphic};
    size_t next_ = 0;  ///< Where a search starts: materials mostly ask in the same order.
  };

  void ResolveEngineHandles(const Effect& effect);
  const EffectParameter* HandleOf(EngineParameter parameter) const {
    return engineHandles_[static_cast<size_t>(parameter) - 1];
  }

  uint32_t generation_ = 0;  ///< Of the effect that the handles belong to.
  HandleCache<EffectTechnique> techniques_;
  HandleCache<EffectParameter> materialHandles_;
  std::array<const EffectParameter*, kEngineParameterNames.size()> engineHandles_{};
};

}  // namespace Tresk
