#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/gpu/gpu_types.h"

namespace Tresk {

enum class EffectParameterType : uint32_t { Bool, Int, Float, Vector4, Matrix34, Matrix44 };

struct EffectTypeInfo {
  std::string_view glslName;
  uint32_t words = 0;  ///< Of one value.
};

/// By EffectParameterType.
inline constexpr EffectTypeInfo kEffectTypes[] = {{"bool", 1}, {"int", 1},     {"float", 1},
                                                  {"vec4", 4}, {"mat4x3", 12}, {"mat4", 16}};

/// The contents of an effect container (docs/formats/effects.md).
struct CompiledEffect {
  static constexpr uint32_t kMagic = 0x58464554;
  static constexpr uint32_t kVersion = 1;
  /// The most that a uniform block is sure to hold, and so the most for all parameters together.
  static constexpr size_t kMaxValueBytes = 16384;

  struct Parameter {
    std::string name;
    EffectParameterType type = EffectParameterType::Float;
    uint32_t arrayCount = 0;  ///< 0 for a single value.
    std::vector<uint32_t> initialWords;

    const EffectTypeInfo& TypeInfo() const { return kEffectTypes[static_cast<size_t>(type)]; }
    uint32_t ValueCount() const { return arrayCount == 0 ? 1 : arrayCount; }
    /// Bytes from one value to the next: each starts a row of four words.
    size_t Stride() const { return (TypeInfo().words + 3) / 4 * 16; }
  };

  struct Sampler {
    std::string name;
    bool cube = false;
    Host::SamplerState state;
  };

  struct Technique {
    std::string name;
    std::string defines;
  };

  /// Null when the bytes are no valid container.
  static std::optional<CompiledEffect> Decode(std::span<const uint8_t> bytes);

  std::vector<Parameter> parameters;
  std::vector<Sampler> samplers;
  std::vector<Technique> techniques;
  std::string source;
};

}  // namespace Tresk
