/*
 * Decodes the descriptions that several resource kinds share: typed properties with default
 * values, objects, components and nodes. A property's type decides how its value word is read: as
 * a reference to another resource, or as an offset to bytes that are copied out. The owner decides
 * which references are resolved and in which package area.
 */
#include "engine/resource/decoding/description_decoding.h"

#include <algorithm>

#include "engine/graphics/device/texture.h"

namespace Tresk {

namespace {

using namespace PackageFormat;

// Copies nothing once the record has failed, as the new array may then be shorter than the bytes.
const void* Copy(const RecordReader& record, std::span<const uint8_t> bytes) {
  const std::span<uint8_t> copy = record.MakeArray<uint8_t>(bytes.size());
  if (record.Ok()) std::ranges::copy(bytes, copy.begin());
  return copy.data();
}

const void* DecodeReference(RecordReader& record, PropertyType type, PropertyOwner owner) {
  const bool isTexture = type == PropertyType::ResourceTexture;
  // Objects may refer to any resource type, materials only to textures. For the rest the default
  // is null and the record does not fail.
  if (owner != PropertyOwner::Object && !(owner == PropertyOwner::Material && isTexture)) return nullptr;

  // Relies on the reference types following ResourceTexture in the order of ResourceType: the type
  // two after it gives resource type 2.
  const ResourceType resourceType{static_cast<uint32_t>(type) -
                                  static_cast<uint32_t>(PropertyType::ResourceTexture)};
  const ResourceSlot* slot = record.Reference(
      resourceType, owner == PropertyOwner::Object ? PackageArea::Data : PackageArea::Record);
  // A texture property points at the texture itself, the others at the resource's slot.
  if (!isTexture) return slot;
  const TTexture* texture = TextureHandle(slot).Get();
  return texture;
}

const void* DecodeValue(RecordReader& record, PropertyType type, uint32_t count, PropertyOwner owner) {
  if (IsReference(type)) return DecodeReference(record, type, owner);
  if (static_cast<uint32_t>(type) >= kPropertyTypeCount) return nullptr;
  if (!record.Check(InfoOf(type).size >= 0, "a property has no type")) return nullptr;

  const uint32_t offset = record.U32();
  // Text is sized by its content plus the terminator, so "abc" takes 4 bytes. Other sizes are
  // multiplied in 64 bits: 2^30 elements of 16 bytes would wrap to 0 in 32 bits and pass a bounds
  // check.
  const uint64_t size = IsText(type) ? record.Text(PackageArea::Record, offset).size() + 1
                                     : uint64_t{count} * static_cast<uint64_t>(InfoOf(type).size);
  return Copy(record, record.Bytes(PackageArea::Record, offset, size));
}

PropertyDefinition DecodeProperty(RecordReader& record, PropertyOwner owner) {
  PropertyDefinition property{.name = record.Name(), .type = PropertyType{record.U32()}};
  const int32_t count = record.I32();
  record.Check(count >= 0, "a property has a negative count");
  const bool canBeArray = InfoOf(property.type).size > 0 && !IsReference(property.type);
  // A stored count of 0 still means one value, and a type that cannot be an array ignores its
  // count.
  property.count = canBeArray ? std::max(count, 1) : 1;
  property.defaultValue = DecodeValue(record, property.type, static_cast<uint32_t>(property.count), owner);
  return property;
}

}  // namespace

std::span<const PropertyDefinition> DecodeProperties(RecordReader& record, PropertyOwner owner) {
  return record.FollowList().List(
      kPropertySize, [owner](RecordReader& property) { return DecodeProperty(property, owner); });
}

const ObjectDescription* DecodeObjectDescription(RecordReader& record) {
  return record.Optional(kObjectDescriptionSize, [](RecordReader& description) {
    return ObjectDescription{.typeName = description.OptionalName(),
                             .properties = DecodeProperties(description, PropertyOwner::Object)};
  });
}

std::span<const ComponentDescription> DecodeComponents(RecordReader& record) {
  return record.List(kComponentSize, [](RecordReader& component) {
    return ComponentDescription{.typeName = component.Name(),
                                .enabled = component.Bool(),
                                .properties = DecodeProperties(component, PropertyOwner::Object)};
  });
}

NodeDefinition DecodeNode(RecordReader& record) {
  return {.name = record.Name(),
          .transform = record.PaddedTransform(),
          .lengthFactor = record.F32(),
          .parentIndex = record.I32()};
}

// A parent must have a lower index than its child. For node 3, parent 1 is kept, while 3, 5 or -1
// is cleared or refused as badParent says. Node 0 becomes a root whatever its record holds.
void SettleParent(const RecordReader& record, NodeDefinition& node, int32_t index, BadParent badParent) {
  const bool earlier = node.parentIndex >= 0 && node.parentIndex < index;
  if (index == 0 || (!earlier && badParent == BadParent::NoParent)) {
    node.parentIndex = NodeDefinition::kNoParent;
  } else if (!earlier) {
    record.Check(false, "a bone does not follow its parent");
  }
}

}  // namespace Tresk
