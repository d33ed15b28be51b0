#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/matrix.h"
#include "engine/graphics/effect/compiled_effect.h"

namespace Host {
class Gpu;
class GpuConstants;
class GpuProgram;
class GpuTexture;
}  // namespace Host

namespace Tresk {

/// A value or a sampler of an effect. Pointers to it are the handles that the effect's setters take.
struct EffectParameter {
  std::string name;
  bool isSampler = false;
  EffectParameterType type = EffectParameterType::Float;
  uint32_t count = 0;
  uint32_t slot = 0;  ///< Its block of values, or its texture unit.
  uint32_t offset = 0;
  uint32_t stride = 0;
};

struct EffectTechnique {
  std::string name;
  Host::GpuProgram* program = nullptr;
};

/// Techniques over one set of values, which stay as they were last set. Reach it through
/// `ShaderDesc::shader->D3DObject()`, which is null for a failed effect. Main thread only.
class Effect {
 public:
  /// Null, with a message that names the shader, when the container is damaged or its GLSL does not compile.
  static std::unique_ptr<Effect> Create(Host::Gpu& gpu, const std::string& name,
                                        std::span<const uint8_t> container);

  explicit Effect(Host::Gpu& gpu);
  ~Effect();

  /// Never 0, and never the same for two effects: handles hold for as long as this does not change.
  uint32_t Generation() const { return generation_; }

  /// Null when the effect declares none.
  const EffectParameter* GetParameterByName(std::string_view name) const;
  const EffectTechnique* GetTechniqueByName(std::string_view name) const;

  /// Null leaves the selection as it is.
  void SetTechnique(const EffectTechnique* technique);
  const EffectTechnique& CurrentTechnique() const { return *technique_; }

  /// The setters ignore a null handle, a value of the wrong shape and values beyond the parameter's count.
  /// Bools, ints and floats convert to each other, as do the two kinds of matrix.
  void SetBool(const EffectParameter* handle, bool value) { SetBoolArray(handle, {&value, 1}); }
  void SetInt(const EffectParameter* handle, int32_t value) { SetIntArray(handle, {&value, 1}); }
  void SetFloat(const EffectParameter* handle, float value) { SetFloatArray(handle, {&value, 1}); }
  void SetVector(const EffectParameter* handle, const Vector4& value) { SetVectorArray(handle, {&value, 1}); }
  void SetMatrix(const EffectParameter* handle, const Matrix44& value) {
    SetMatrixArray(handle, {&value, 1});
  }
  void SetBoolArray(const EffectParameter* handle, std::span<const bool> values);
  void SetIntArray(const EffectParameter* handle, std::span<const int32_t> values);
  void SetFloatArray(const EffectParameter* handle, std::span<const float> values);
  void SetVectorArray(const EffectParameter* handle, std::span<const Vector4> values);
  void SetMatrixArray(const EffectParameter* handle, std::span<const Matrix44> values);
  void SetMatrixArray(const EffectParameter* handle, std::span<const Matrix34> values);
  /// The effect does not keep the texture alive: once it has gone, the sampler has none.
  void SetTexture(const EffectParameter* handle, Host::GpuTexture* texture);

  /// A value as it stands, as an int32_t (bools too), float, Vector4, Matrix34 or Matrix44.
  template <class T>
  T GetValue(const EffectParameter* handle, uint32_t index = 0) const {
    T value{};
    Load(handle, index, {reinterpret_cast<uint8_t*>(&value), sizeof value});
    return value;
  }
  Host::GpuTexture* GetTexture(const EffectParameter* handle) const;

  /// Hands the technique, values and textures to the device, for the draws up to EndPass.
  void BeginPass();
  void EndPass();

 private:
  struct ValueBlock {
    std::vector<uint8_t> bytes;
    std::unique_ptr<Host::GpuConstants> constants;
    bool changed = true;
  };

  struct SamplerSlot {
    Host::SamplerState state;
    bool cube = false;
    std::weak_ptr<Host::GpuTexture> texture = {};
  };

  void AddParameter(const CompiledEffect::Parameter& parameter);
  void AddSampler(const CompiledEffect::Sampler& sampler);
  bool CreateConstants();
  bool CreatePrograms(const std::string& name, const CompiledEffect& compiled);

  template <class T>
  void SetScalars(const EffectParameter* handle, std::span<const T> values);
  void Store(const EffectParameter& parameter, size_t index, const void* value);
  void Load(const EffectParameter* handle, uint32_t index, std::span<uint8_t> value) const;

  Host::Gpu& gpu_;
  uint32_t generation_ = 0;
  std::vector<EffectParameter> parameters_;
  std::vector<EffectTechnique> techniques_;
  const EffectTechnique* technique_ = nullptr;
  /// Large arrays have the second block to themselves, so that a draw that leaves them alone sends little.
  std::array<ValueBlock, 2> blocks_;
  std::vector<SamplerSlot> samplers_;
};

}  // namespace Tresk
