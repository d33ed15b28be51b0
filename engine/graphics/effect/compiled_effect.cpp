/*
 * Turns the bytes of an effect container into a CompiledEffect, or into nothing when a part is
 * malformed. The helpers read in container order from one shared ByteReader and mark it failed
 * instead of returning errors. Their loops stop on that mark, and Decode tests it at the end,
 * before the effect can leave.
 */
#include "engine/graphics/effect/compiled_effect.h"

#include "engine/core/byte_reader.h"

namespace Tresk {
namespace {

constexpr size_t kWordSize = sizeof(uint32_t);

std::string ReadText(ByteReader& reader) { return std::string(reader.ReadText(reader.ReadU32())); }

// An out-of-range value fails the reader and yields the enumerator of value zero, so that TypeInfo
// still indexes its table within bounds.
template <class Enum>
Enum ReadEnum(ByteReader& reader, Enum last) {
  const auto value = static_cast<Enum>(reader.Read<std::underlying_type_t<Enum>>());
  if (value <= last) return value;
  reader.Fail();
  return {};
}

CompiledEffect::Parameter ReadParameter(ByteReader& reader) {
  CompiledEffect::Parameter parameter;
  parameter.name = ReadText(reader);
  parameter.type = ReadEnum(reader, EffectParameterType::Matrix44);
  parameter.arrayCount = reader.ReadU32();
  const uint32_t words = reader.ReadU32();
  // Fewer words than the values hold are accepted, more are not: a Vector4 array of 3 takes up to
  // 12. The 64-bit product keeps a huge arrayCount from wrapping past the test.
  if (words > uint64_t{parameter.ValueCount()} * parameter.TypeInfo().words) reader.Fail();
  for (uint32_t i = 0; i < words && reader.Ok(); ++i) parameter.initialWords.push_back(reader.ReadU32());
  return parameter;
}

CompiledEffect::Sampler ReadSampler(ByteReader& reader) {
  CompiledEffect::Sampler sampler;
  sampler.name = ReadText(reader);
  sampler.cube = reader.ReadU8() != 0;
  sampler.state.filter = ReadEnum(reader, Host::Filter::Linear);
  sampler.state.mip = ReadEnum(reader, Host::MipFilter::Linear);
  sampler.state.addressU = ReadEnum(reader, Host::AddressMode::Mirror);
  sampler.state.addressV = ReadEnum(reader, Host::AddressMode::Mirror);
  return sampler;
}

// Braces evaluate their items left to right, so the name is read before the defines.
CompiledEffect::Technique ReadTechnique(ByteReader& reader) { return {ReadText(reader), ReadText(reader)}; }

template <class Item>
std::vector<Item> ReadList(ByteReader& reader, Item (*readItem)(ByteReader&)) {
  std::vector<Item> items;
  const uint32_t count = reader.ReadU32();
  // Each item starts with the four-byte length of its name, which gives the least size to test the
  // count against.
  if (!reader.CanHold(count, kWordSize)) reader.Fail();
  for (uint32_t i = 0; i < count && reader.Ok(); ++i) items.push_back(readItem(reader));
  return items;
}

bool FitsTheDevice(const CompiledEffect& effect) {
  size_t valueBytes = 0;
  for (const auto& parameter : effect.parameters) {
    // A lone scalar counts as 16 bytes though it packs into 4, so the sum is never below the real
    // layout. 1024 Vector4 values come to 16384 and still fit.
    valueBytes += parameter.ValueCount() * parameter.Stride();
    if (valueBytes > CompiledEffect::kMaxValueBytes) return false;
  }
  return effect.samplers.size() <= Host::kTextureUnitCount;
}

}  // namespace

std::optional<CompiledEffect> CompiledEffect::Decode(std::span<const uint8_t> bytes) {
  ByteReader reader(bytes);
  if (reader.ReadU32() != kMagic || reader.ReadU32() != kVersion) return std::nullopt;

  CompiledEffect effect;
  effect.parameters = ReadList(reader, ReadParameter);
  effect.samplers = ReadList(reader, ReadSampler);
  effect.techniques = ReadList(reader, ReadTechnique);
  effect.source = ReadText(reader);
  if (!reader.Ok() || effect.techniques.empty() || !FitsTheDevice(effect)) return std::nullopt;
  return effect;
}

}  // namespace Tresk
