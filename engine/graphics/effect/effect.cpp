/*
 * Builds a usable effect from a compiled container and feeds its values, textures and programs to
 * the device. AddParameter lays the values out in byte blocks by the std140 rules while
 * Declarations writes the matching GLSL, so both must keep the same order and block choice.
 * Setters change only the stored bytes and sampler slots; BeginPass sends and binds them, so a
 * value set after it waits for the next pass. Handles point into vectors that are filled during
 * Create and must not grow afterwards.
 */
#include "engine/graphics/effect/effect.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "host/gpu/gpu.h"
#include "host/system/log.h"

namespace Tresk {
namespace {

// Indexed by slot, as blocks_ is: the same number picks the GLSL name, the bytes and the binding.
constexpr const char* kBlockNames[] = {"TreskValues", "TreskLargeArrays"};
// A parameter must exceed this to move to the second block: 32 Vector4 values make 512 bytes and
// stay, 33 move.
constexpr size_t kLargeArrayBytes = 512;
constexpr size_t kRowBytes = 16;
constexpr float kLargestExactInt = 1 << 24;

uint32_t lastGeneration = 0;

size_t ValueBytes(EffectParameterType type) {
  return kEffectTypes[static_cast<size_t>(type)].words * sizeof(uint32_t);
}

size_t RoundUp(size_t size, size_t alignment) { return (size + alignment - 1) / alignment * alignment; }

// Tests a range of the enum, so the order of EffectParameterType matters: Bool to Float are the
// scalars, and the two matrices are neighbours.
bool Takes(const EffectParameter* handle, EffectParameterType first, EffectParameterType last) {
  return handle && !handle->isSampler && handle->type >= first && handle->type <= last;
}

uint32_t SlotOf(const CompiledEffect::Parameter& parameter) {
  return parameter.ValueCount() * parameter.Stride() > kLargeArrayBytes ? 1 : 0;
}

template <class T>
int32_t ToInt(T value) {
  if constexpr (std::is_floating_point_v<T>) {
    // The negated test also catches NaN, which fails both comparisons. Without it, converting a
    // float beyond the range of int32_t would be undefined.
    if (!(value > -kLargestExactInt && value < kLargestExactInt)) return 0;
  }
  return static_cast<int32_t>(value);
}

/// The GLSL that makes the parameters and samplers known to the effect's source.
std::string Declarations(const CompiledEffect& compiled) {
  std::string text;
  for (uint32_t slot = 0; slot < std::size(kBlockNames); ++slot) {
    std::string members;
    for (const auto& parameter : compiled.parameters) {
      if (SlotOf(parameter) != slot) continue;
      members.append(parameter.TypeInfo().glslName).append(" ").append(parameter.name);
      members += parameter.arrayCount > 0 ? "[" + std::to_string(parameter.arrayCount) + "];\n" : ";\n";
    }
    // GLSL allows no empty block, and CreateConstants likewise makes no buffer for one.
    if (members.empty()) continue;
    // With row_major a mat4x3 is stored as three rows of four floats, 48 bytes, which is what
    // Stride gives. Column order would pad its four columns to 64.
    text.append("layout(std140, row_major) uniform ")
        .append(kBlockNames[slot])
        .append(" {\n" + members + "};\n");
  }
  for (const auto& sampler : compiled.samplers) {
    text.append(sampler.cube ? "uniform samplerCube " : "uniform sampler2D ").append(sampler.name + ";\n");
  }
  return text;
}

template <class Item>
const Item* FindByName(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  return found != items.end() ? &*found : nullptr;
}

}  // namespace

std::unique_ptr<Effect> Effect::Create(Host::Gpu& gpu, const std::string& name,
                                       std::span<const uint8_t> container) {
  const auto compiled = CompiledEffect::Decode(container);
  if (!compiled) {
    Host::Log("Shader \"%s\" is not a compiled effect that this engine can read.", name.c_str());
    return nullptr;
  }

  auto effect = std::make_unique<Effect>(gpu);
  for (const auto& parameter : compiled->parameters) effect->AddParameter(parameter);
  for (const auto& sampler : compiled->samplers) effect->AddSampler(sampler);
  // The buffers wait until all parameters are in, since their sizes depend on the last one.
  if (effect->CreateConstants() && effect->CreatePrograms(name, *compiled)) return effect;
  Host::Log("Shader \"%s\" cannot be used: its draws are skipped.", name.c_str());
  return nullptr;
}

Effect::Effect(Host::Gpu& gpu) : gpu_(gpu), generation_(++lastGeneration) {}

// Defined here because the header only declares Host::GpuConstants, and the unique_ptr in
// ValueBlock needs the full type to delete it.
Effect::~Effect() = default;

void Effect::AddParameter(const CompiledEffect::Parameter& parameter) {
  // By the std140 rules a lone scalar packs tightly, and everything else starts a row.
  const bool loneScalar = parameter.arrayCount == 0 && parameter.TypeInfo().words == 1;
  const uint32_t stride = loneScalar ? sizeof(uint32_t) : parameter.Stride();
  const uint32_t slot = SlotOf(parameter);
  std::vector<uint8_t>& bytes = blocks_[slot].bytes;
  // A float, a second float and a Vector4 land at 0, 4 and 16. The resize fills new bytes with
  // zero, so values without initial words start at zero.
  const uint32_t offset = loneScalar ? bytes.size() : RoundUp(bytes.size(), kRowBytes);
  bytes.resize(offset + stride * parameter.ValueCount());
  parameters_.push_back(
      {parameter.name, false, parameter.type, parameter.ValueCount(), slot, offset, stride});

  const size_t wordsPerValue = parameter.TypeInfo().words;
  for (size_t i = 0; i < parameter.initialWords.size(); ++i) {
    // Whole values advance by stride, and words within a value by four bytes. Word 2 of a float
    // array goes to offset + 32, word 5 of a Vector4 array to offset + 20.
    const size_t position = offset + i / wordsPerValue * stride + i % wordsPerValue * sizeof(uint32_t);
    std::memcpy(&bytes[position], &parameter.initialWords[i], sizeof(uint32_t));
  }
}

void Effect::AddSampler(const CompiledEffect::Sampler& sampler) {
  // The slot is the sampler's texture unit, taken before the push. The count stays 0, so Load
  // refuses the handle and GetValue returns a zero value.
  parameters_.push_back(
      {.name = sampler.name, .isSampler = true, .slot = static_cast<uint32_t>(samplers_.size())});
  samplers_.push_back({sampler.state, sampler.cube});
}

bool Effect::CreateConstants() {
  for (ValueBlock& block : blocks_) {
    if (block.bytes.empty()) continue;
    block.bytes.resize(RoundUp(block.bytes.size(), kRowBytes));
    block.constants = gpu_.CreateConstants(block.bytes.size());
    if (!block.constants) return false;
  }
  return true;
}

bool Effect::CreatePrograms(const std::string& name, const CompiledEffect& compiled) {
  Host::ProgramSource source;
  source.effectName = name;
  source.constantBlocks.assign(std::begin(kBlockNames), std::end(kBlockNames));
  for (const auto& sampler : compiled.samplers) source.samplers.push_back(sampler.name);

  // The line directive restarts the numbering, so that compile messages count from the start of
  // the effect's own source.
  const std::string body = Declarations(compiled) + "#line 1\n" + compiled.source;
  for (const auto& technique : compiled.techniques) {
    source.techniqueName = technique.name;
    source.text = technique.defines + body;
    Host::GpuProgram* program = gpu_.GetProgram(source);
    if (!program) return false;
    techniques_.push_back({technique.name, program});
  }
  // Taken only after the loop, as push_back may move the elements. Decode refuses an effect
  // without techniques, so there is a first one.
  technique_ = &techniques_.front();
  return true;
}

const EffectParameter* Effect::GetParameterByName(std::string_view name) const {
  return FindByName(parameters_, name);
}

const EffectTechnique* Effect::GetTechniqueByName(std::string_view name) const {
  return FindByName(techniques_, name);
}

void Effect::SetTechnique(const EffectTechnique* technique) {
  if (technique) technique_ = technique;
}

void Effect::Store(const EffectParameter& parameter, size_t index, const void* value) {
  if (index >= parameter.count) return;
  ValueBlock& block = blocks_[parameter.slot];
  uint8_t* stored = &block.bytes[parameter.offset + index * parameter.stride];
  const size_t size = ValueBytes(parameter.type);
  // Writing equal bytes leaves a block unsent. Once the block is marked, the comparison could save
  // nothing and is skipped.
  if (!block.changed && std::memcmp(stored, value, size) == 0) return;
  std::memcpy(stored, value, size);
  block.changed = true;
}

void Effect::Load(const EffectParameter* handle, uint32_t index, std::span<uint8_t> value) const {
  if (!handle || index >= handle->count) return;
  const uint8_t* stored = &blocks_[handle->slot].bytes[handle->offset + index * handle->stride];
  // Bytes are copied without conversion, and only as many as both sides hold.
  std::memcpy(value.data(), stored, std::min(value.size(), ValueBytes(handle->type)));
}

template <class T>
void Effect::SetScalars(const EffectParameter* handle, std::span<const T> values) {
  if (!Takes(handle, EffectParameterType::Bool, EffectParameterType::Float)) return;
  for (size_t i = 0; i < values.size(); ++i) {
    if (handle->type == EffectParameterType::Float) {
      const auto number = static_cast<float>(values[i]);
      Store(*handle, i, &number);
    } else {
      // Any nonzero value is true, so 0.5 becomes 1 for a Bool but 0 for an Int.
      const int32_t number = handle->type == EffectParameterType::Bool ? values[i] != T{} : ToInt(values[i]);
      Store(*handle, i, &number);
    }
  }
}

void Effect::SetBoolArray(const EffectParameter* handle, std::span<const bool> values) {
  SetScalars(handle, values);
}

void Effect::SetIntArray(const EffectParameter* handle, std::span<const int32_t> values) {
  SetScalars(handle, values);
}

void Effect::SetFloatArray(const EffectParameter* handle, std::span<const float> values) {
  SetScalars(handle, values);
}

void Effect::SetVectorArray(const EffectParameter* handle, std::span<const Vector4> values) {
  if (!Takes(handle, EffectParameterType::Vector4, EffectParameterType::Vector4)) return;
  for (size_t i = 0; i < values.size(); ++i) Store(*handle, i, &values[i]);
}

void Effect::SetMatrixArray(const EffectParameter* handle, std::span<const Matrix44> values) {
  if (!Takes(handle, EffectParameterType::Matrix34, EffectParameterType::Matrix44)) return;
  // For a Matrix34 parameter, Store takes just the first 48 bytes of each Matrix44.
  for (size_t i = 0; i < values.size(); ++i) Store(*handle, i, &values[i]);
}

void Effect::SetMatrixArray(const EffectParameter* handle, std::span<const Matrix34> values) {
  if (!Takes(handle, EffectParameterType::Matrix34, EffectParameterType::Matrix44)) return;
  for (size_t i = 0; i < values.size(); ++i) {
    if (handle->type == EffectParameterType::Matrix34) {
      Store(*handle, i, &values[i]);
    } else {
      // Store copies the parameter's full 64 bytes, so the smaller matrix must be extended first.
      const Matrix44 extended = ToMatrix44(values[i]);
      Store(*handle, i, &extended);
    }
  }
}

// A texture whose shape does not match the sampler is ignored, and the one set before it stays.
void Effect::SetTexture(const EffectParameter* handle, Host::GpuTexture* texture) {
  if (!handle || !handle->isSampler) return;
  SamplerSlot& sampler = samplers_[handle->slot];
  if (!texture) {
    sampler.texture.reset();
  } else if (texture->shape.cube == sampler.cube) {
    sampler.texture = texture->weak_from_this();
  }
}

Host::GpuTexture* Effect::GetTexture(const EffectParameter* handle) const {
  // The lock ends with the expression, so the returned pointer keeps nothing alive.
  return handle && handle->isSampler ? samplers_[handle->slot].texture.lock().get() : nullptr;
}

void Effect::BeginPass() {
  gpu_.SetProgram(technique_->program);
  for (size_t slot = 0; slot < blocks_.size(); ++slot) {
    ValueBlock& block = blocks_[slot];
    if (!block.constants) continue;
    // Blocks start out marked, so the first pass sends the initial values. The binding below is
    // repeated on each pass, even for unchanged bytes.
    if (std::exchange(block.changed, false)) block.constants->Write(block.bytes);
    gpu_.SetConstants(slot, *block.constants);
  }
  for (size_t unit = 0; unit < samplers_.size(); ++unit) {
    gpu_.SetTexture(unit, samplers_[unit].texture.lock().get(), samplers_[unit].state);
  }
}

void Effect::EndPass() { gpu_.SetProgram(nullptr); }

}  // namespace Tresk
