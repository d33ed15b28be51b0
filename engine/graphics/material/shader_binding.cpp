/*
 * Turns names and engine ids into effect handles and writes values through them. Each Apply method
 * starts with GetEffect, which drops the cached handles and resolves the engine ones again when
 * the effect's generation has changed, so a handle must not be kept from one call to the next.
 * Material properties are dispatched on their stored type and engine parameters on their id, with
 * values drawn from the ShaderMatrixCache. Both end in a Setter, whose overloads choose the effect
 * call from the C++ type.
 */
#include "engine/graphics/material/shader_binding.h"

#include <algorithm>

#include "engine/core/properties/property_list.h"
#include "engine/graphics/device/descriptors.h"
#include "engine/graphics/device/device_object.h"
#include "engine/graphics/device/texture.h"
#include "engine/graphics/effect/effect.h"
#include "engine/graphics/material/deformer.h"
#include "engine/graphics/material/light_block.h"
#include "engine/graphics/material/shader_matrix_cache.h"
#include "engine/graphics/material/skinning_palette.h"
#include "engine/resource/records/shader_resource.h"

namespace Tresk {
namespace {

// Ids run from 1 to 35 and HandleOf subtracts 1 to index engineHandles_, so kLastEngineParameterId
// has to match the number of names.
static_assert(kEngineParameterNames.size() == kLastEngineParameterId);

/// Sets one parameter from the engine's own types.
struct Setter {
  void operator()(bool value) const { effect.SetBool(handle, value); }
  void operator()(int32_t value) const { effect.SetInt(handle, value); }
  void operator()(float value) const { effect.SetFloat(handle, value); }
  void operator()(const Color& value) const { effect.SetVector(handle, ToVector4(value)); }
  void operator()(const Matrix34& value) const { effect.SetMatrix(handle, ToMatrix44(value)); }
  void operator()(const Matrix44& value) const { effect.SetMatrix(handle, value); }
  void operator()(std::span<const int32_t> values) const { effect.SetIntArray(handle, values); }
  void operator()(std::span<const float> values) const { effect.SetFloatArray(handle, values); }
  void operator()(std::span<const Vector4> values) const { effect.SetVectorArray(handle, values); }
  void operator()(std::span<const Matrix44> values) const { effect.SetMatrixArray(handle, values); }
  void operator()(const TTexture* texture) const {
    // With a null texture the parameter keeps its previous value.
    if (texture) effect.SetTexture(handle, texture->GetD3DTexture());
  }

  Effect& effect;
  const EffectParameter* handle = nullptr;
};

template <class T>
std::span<const T> ValuesOf(const Property& property) {
  return {static_cast<const T*>(property.Value()), static_cast<size_t>(property.Count())};
}

void SetMaterialValue(const Setter& set, const Property& property) {
  switch (property.Type()) {
    case PropertyType::Bool:
    // Bool shares the int32_t path and Color the Vector4 path, so the values of such properties
    // must be stored in that layout, Count() elements in a row.
    case PropertyType::S32: return set(ValuesOf<int32_t>(property));
    case PropertyType::F32: return set(ValuesOf<float>(property));
    case PropertyType::Vector4:
    case PropertyType::Color: return set(ValuesOf<Vector4>(property));
    case PropertyType::Matrix44: return set(ValuesOf<Matrix44>(property));
    case PropertyType::ResourceTexture: return set(property.Texture());
    default: return;
  }
}

/// Sets an array to one field of each light.
template <class Field>
void SetLightArray(const Setter& set, const LightBlock& lights, Field field) {
  using Value = decltype(field(lights.records[0]));
  std::array<Value, kMaxLightsPerDraw> values{};
  // All records are converted, used or not, but the span passes on only the first lightCount: with
  // one light in a block of two, the effect gets one element.
  std::ranges::transform(lights.records, values.begin(), field);
  set(std::span<const Value>(values.data(), lights.lightCount));
}

void SetLightValue(const Setter& set, EngineParameter parameter, const LightBlock& lights) {
  using enum EngineParameter;
  using Light = const LightRecord&;
  switch (parameter) {
    case LightPositions: return SetLightArray(set, lights, [](Light light) { return light.position; });
    case LightDirections: return SetLightArray(set, lights, [](Light light) { return light.direction; });
    case LightColors: return SetLightArray(set, lights, [](Light light) { return ToVector4(light.color); });
    case LightTypes: return SetLightArray(set, lights, [](Light light) { return light.type; });
    case LightRadii: return SetLightArray(set, lights, [](Light light) { return light.radius; });
    case LightAttenuations: return SetLightArray(set, lights, [](Light light) { return light.attenuation; });
    case AmbientTop: return set(lights.ambientTop);
    case AmbientBottom: return set(lights.ambientBottom);
    default: return;
  }
}

void SetEngineValue(const Setter& set, EngineParameter parameter, ShaderMatrixCache& cache) {
  using enum EngineParameter;
  switch (parameter) {
    case World: return set(cache.GetWorld());
    case View: return set(cache.GetView());
    case Projection: return set(cache.GetProjection());
    case WorldView: return set(cache.GetWorldView());
    case ViewProjection: return set(cache.GetViewProjection());
    case WorldViewProjection: return set(cache.GetWorldViewProjection());
    case InverseWorld: return set(cache.GetInverseWorld());
    case InverseView: return set(cache.GetInverseView());
    case InverseWorldView: return set(cache.GetInverseWorldView());
    case InverseViewProjection: return set(cache.GetInverseViewProjection());
    case ColorBias: return set(cache.colorBias);
    case ColorScale: return set(cache.colorScale);
    // The cast picks the int32_t overload. A uint32_t would convert equally well to bool, int32_t
    // or float, and the call would be ambiguous.
    case LightCount: return set(static_cast<int32_t>(cache.GetLightCount()));
    case ShadowMatrix: return set(cache.GetShadowMatrix());
    case ShadowMap: return set(cache.shadowMap);
    case ShadowMapMask: return set(cache.shadowMapMask);
    case ShadowLightIndex: return set(cache.shadowLightIndex);
    case ShadowColor: return set(cache.shadowColor);
    case ReceiveShadows: return set(cache.receiveShadows);
    case ProjectorMatrix: return set(cache.GetProjectorMatrix());
    case FogType: return set(cache.fogType);
    case FogStart: return set(cache.fogStart);
    case FogEnd: return set(cache.fogEnd);
    case FogColor: return set(cache.fogColor);
    default:
      // Without a light block the light arrays and ambient colours keep their previous values,
      // while LightCount above is set to 0. The skinning ids also arrive here and match no case,
      // as ApplyTechniqueAndSkinning sets them.
      if (cache.lights) SetLightValue(set, parameter, *cache.lights);
  }
}

}  // namespace

// Searches the rows as a ring, starting after the last row examined. With A, B and C cached in
// that order and A just found, next_ is 1, so B and C each match on the first comparison and the
// next A wraps round to row 0. A name that resolves to null is cached as well, and is not looked
// up again until Clear.
template <class Handle>
template <class Resolver>
const Handle* ShaderBinding::HandleCache<Handle>::Find(NameView name, Resolver resolve) {
  for (size_t tried = 0; tried < rows_.Size(); ++tried) {
    // Clear leaves next_ alone, so it can lie beyond the rows of a newly filled cache.
    if (next_ >= rows_.Size()) next_ = 0;
    const Row& row = rows_[next_++];
    if (row.name == name) return row.handle;
  }
  return rows_.EmplaceBack(Row{name, resolve(name.Text())}).handle;
}

Effect* ShaderBinding::GetEffect() {
  Effect* effect = shader->descriptor->shader->D3DObject();
  // A handle belongs to the effect that returned it, so a new generation empties both caches
  // before anything is looked up. With a null effect, generation_ and the handles stay as they
  // are.
  if (effect && effect->Generation() != generation_) {
    generation_ = effect->Generation();
    techniques_.Clear();
    materialHandles_.Clear();
    ResolveEngineHandles(*effect);
  }
  return effect;
}

void ShaderBinding::ResolveEngineHandles(const Effect& effect) {
  std::ranges::transform(kEngineParameterNames, engineHandles_.begin(),
                         [&](std::string_view name) { return effect.GetParameterByName(name); });
}

void ShaderBinding::ApplyTechniqueAndSkinning(NameView technique, const Deformer* deformer,
                                              uint32_t influenceCount) {
  Effect* effect = GetEffect();
  if (!effect) return;
  effect->SetTechnique(
      techniques_.Find(technique, [&](std::string_view name) { return effect->GetTechniqueByName(name); }));

  // An influence count of 0 makes the draw rigid even with a skinning deformer. The downcast below
  // relies on the type check made here.
  const bool skinned = deformer && deformer->GetType() == DeformerType::Skinning && influenceCount != 0;
  effect->SetBool(HandleOf(EngineParameter::SkinningEnabled), skinned);
  if (!skinned) {
    // Values stay from one draw to the next. A count left by a skinned draw would make the shader's bone loop
    // run, its results unused, for every vertex of a rigid one.
    effect->SetInt(HandleOf(EngineParameter::SkinningInfluenceCount), 0);
    return;
  }

  const std::span<const Matrix34> bones =
      static_cast<const CDeformerSkinning*>(deformer)->GetPalette().Matrices();
  effect->SetInt(HandleOf(EngineParameter::SkinningInfluenceCount), static_cast<int32_t>(influenceCount));
  // A palette with more than kMaxSkinningBones matrices is cut to that many from the front; a
  // shorter one is passed whole.
  effect->SetMatrixArray(HandleOf(EngineParameter::SkinningPalette),
                         bones.first(std::min(bones.size(), kMaxSkinningBones)));
}

void ShaderBinding::ApplyMaterialParameters(const PropertyList& properties) {
  Effect* effect = GetEffect();
  if (!effect) return;
  for (const Property& property : properties) {
    const EffectParameter* handle = materialHandles_.Find(
        property.Name(), [&](std::string_view name) { return effect->GetParameterByName(name); });
    if (handle && property.Value()) SetMaterialValue({*effect, handle}, property);
  }
}

void ShaderBinding::ApplyEngineParameters(ShaderMatrixCache& cache) {
  Effect* effect = GetEffect();
  if (!effect) return;
  // Only listed parameters are visited, so no matrix is computed here for a shader that does not
  // list it. Each id must lie between 1 and 35 for HandleOf to find its slot.
  for (const uint32_t id : shader->engineParameterIds) {
    const auto parameter = static_cast<EngineParameter>(id);
    if (const EffectParameter* handle = HandleOf(parameter))
      SetEngineValue({*effect, handle}, parameter, cache);
  }
}

}  // namespace Tresk
