/*
 * Creates typed property values and writes lists of them into records. The factories turn a value
 * into its bytes, or keep the name of an entry for references. WriteProperties then stores each
 * property's name, type and count, followed by a value whose form depends on the type and on the
 * kind of owner.
 */
#include "authoring/package/property_source.h"

#include "authoring/package/entry_writers.h"

namespace Authoring {

namespace {

using Tresk::PropertyOwner;
using Tresk::PropertyType;

// Reference types are numbered from here in the same order as ResourceType, so adding or
// subtracting this value converts between the two. Both enumerations must keep that order.
constexpr uint32_t kFirstReferenceType = static_cast<uint32_t>(PropertyType::ResourceTexture);

// The owner decides the form: objects keep the entry's name in the data block, while materials
// keep a texture's name among the records. Any other combination is reported, and no value is
// written for it.
void WriteReference(RecordWriter& record, const Property& property, PropertyOwner owner) {
  const Tresk::ResourceType type{static_cast<uint32_t>(property.type) - kFirstReferenceType};
  if (owner == PropertyOwner::Object) {
    record.Reference(property.entry, type);
  } else if (owner == PropertyOwner::Material && type == Tresk::ResourceType::Texture) {
    record.RecordReference(property.entry, type);
  } else {
    record.Problem("the reference " + property.name + " cannot be stored here");
  }
}

void WriteProperty(RecordWriter& record, const Property& property, PropertyOwner owner) {
  record.Name(property.name);
  record.Enum(property.type);
  record.U32(property.count);
  if (IsReference(property.type)) return WriteReference(record, property, owner);

  // Stored vectors end in a word that those in memory lack.
  Bytes value = property.bytes;
  // A negative size counts as 0, which leaves the value at its own length. Taking the larger size
  // below means that bytes are only ever added, as zeros, and never cut off.
  const size_t storedSize = static_cast<size_t>(std::max(InfoOf(property.type).size, 0)) * property.count;
  value.resize(std::max(value.size(), storedSize));
  record.RecordBytes(value);
}

}  // namespace

Property Property::Bool(std::string name, bool value) {
  // Of copies as many bytes as its argument has, so the bool is widened to fill four.
  return Of(std::move(name), PropertyType::Bool, uint32_t{value});
}

Property Property::Int(std::string name, int32_t value) {
  return Of(std::move(name), PropertyType::S32, value);
}

Property Property::Uint(std::string name, uint32_t value) {
  return Of(std::move(name), PropertyType::U32, value);
}

Property Property::Enum(std::string name, uint32_t value) {
  return Of(std::move(name), PropertyType::Enum, value);
}

Property Property::Float(std::string name, float value) {
  return Of(std::move(name), PropertyType::F32, value);
}

// The count is the number of floats, so three values give a count of 3 and 12 bytes; an empty span
// gives 0 and no bytes.
Property Property::Floats(std::string name, std::span<const float> values) {
  ByteWriter bytes;
  for (const float value : values) bytes.WriteF32(value);
  return {std::move(name), PropertyType::F32, static_cast<uint32_t>(values.size()), bytes.Take()};
}

Property Property::Vector3(std::string name, const Tresk::Vector3& value) {
  return Of(std::move(name), PropertyType::Vector3, value);
}

Property Property::Vector4(std::string name, const Tresk::Vector4& value) {
  return Of(std::move(name), PropertyType::Vector4, value);
}

Property Property::Color(std::string name, const Tresk::Color& value) {
  return Of(std::move(name), PropertyType::Color, value);
}

Property Property::Text(std::string name, const std::string& value) {
  // The count stays 1 whatever the length, and the terminator is part of the value: "ab" is stored
  // as three bytes.
  return {std::move(name), PropertyType::Char, 1, ToBytes(value + '\0')};
}

Property Property::Reference(std::string name, Tresk::ResourceType type, std::string entry) {
  return {.name = std::move(name),
          .type = PropertyType{kFirstReferenceType + static_cast<uint32_t>(type)},
          .entry = std::move(entry)};
}

Property Property::Texture(std::string name, std::string entry) {
  return Reference(std::move(name), Tresk::ResourceType::Texture, std::move(entry));
}

void WriteProperties(RecordWriter& record, const Properties& properties, PropertyOwner owner) {
  record.FollowList().List(
      properties, Tresk::PackageFormat::kPropertySize,
      [owner](RecordWriter& stored, const Property& property) { WriteProperty(stored, property, owner); });
}

}  // namespace Authoring
