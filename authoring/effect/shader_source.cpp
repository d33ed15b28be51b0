/*
 * Derives material data from a compiled effect's declarations. One function wraps the effect
 * together with the ids of the engine parameters it names; the other fills a material's properties
 * up with the declared initial values. Both decode the container anew and treat one that cannot be
 * decoded as declaring nothing.
 */
#include "authoring/effect/shader_source.h"

#include <algorithm>
#include <array>

#include "engine/graphics/effect/compiled_effect.h"
#include "engine/graphics/material/engine_parameters.h"

namespace Authoring {
namespace {

using Tresk::CompiledEffect;
using Tresk::EffectParameterType;
using Tresk::PropertyType;

// Gives nothing for arrays and for types without a case below, so such parameters get no property.
std::optional<Property> InitialValueOf(const CompiledEffect::Parameter& parameter) {
  if (parameter.arrayCount != 0) return std::nullopt;
  // Starts at zero, so a vec4 declared with "= 1 2" becomes 1, 2, 0, 0, and a parameter without
  // initial values becomes 0.
  std::array<uint32_t, 4> words{};
  std::copy_n(parameter.initialWords.begin(), std::min(words.size(), parameter.initialWords.size()),
              words.begin());

  switch (parameter.type) {
    case EffectParameterType::Bool: return Property::Of(parameter.name, PropertyType::Bool, words[0]);
    case EffectParameterType::Int: return Property::Of(parameter.name, PropertyType::S32, words[0]);
    case EffectParameterType::Float: return Property::Of(parameter.name, PropertyType::F32, words[0]);
    case EffectParameterType::Vector4: return Property::Of(parameter.name, PropertyType::Vector4, words);
    default: return std::nullopt;
  }
}

}  // namespace

ShaderSource MakeShaderSource(std::vector<uint8_t> effect) {
  // Must come before the move below, which empties `effect`.
  const CompiledEffect declared = CompiledEffect::Decode(effect).value_or(CompiledEffect{});
  ShaderSource shader;
  shader.effect = std::move(effect);

  const auto listIfKnown = [&](const std::string& name) {
    // An id of 0 means that the engine does not know the name.
    if (const uint32_t id = Tresk::FindEngineParameterId(name)) shader.engineParameterIds.push_back(id);
  };
  for (const CompiledEffect::Parameter& parameter : declared.parameters) listIfKnown(parameter.name);
  for (const CompiledEffect::Sampler& sampler : declared.samplers) listIfKnown(sampler.name);
  return shader;
}

Properties CompleteProperties(const ShaderSource& shader, Properties chosen) {
  const CompiledEffect declared = CompiledEffect::Decode(shader.effect).value_or(CompiledEffect{});
  for (const CompiledEffect::Parameter& parameter : declared.parameters) {
    if (Tresk::FindEngineParameterId(parameter.name) != 0) continue;
    // A value chosen by the material wins over the effect's initial value.
    if (std::ranges::count(chosen, parameter.name, &Property::name) != 0) continue;
    if (std::optional<Property> property = InitialValueOf(parameter)) chosen.push_back(std::move(*property));
  }
  return chosen;
}

}  // namespace Authoring
