/*
 * Stores one named value inside the object, in an allocated block, or as a bare pointer to a
 * resource. The constructor picks the storage from the type and count, and the setters then copy
 * into it or repoint it. A block is allocated only when a first value arrives.
 */
#include "engine/core/properties/property.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Tresk {

Property::Property(ContainerAllocator& allocator, const PropertyDefinition& definition)
    : name_(definition.name), allocator_(&allocator), type_(definition.type) {
  if (ValueBytes(type_) > 0) count_ = std::max(definition.count, 1);
  const bool isScalar = type_ < PropertyType::OutsideStart || type_ == PropertyType::Enum;
  // The slot's eight bytes hold any single scalar, so one U32 stays inline and three take a
  // 12-byte block. The null pointer marks a value that was never set.
  if (!isScalar || count_ > 1) {
    storage_ = IsReference(type_) ? Storage::Reference : Storage::Block;
    slot_.pointer = nullptr;
  }
  SetValue(definition.defaultValue);
}

Property::Property(ContainerAllocator& allocator, const Property& other)
    : Property(allocator, {other.name_, other.type_, other.count_, other.Value()}) {}

// The source is left inline and Unknown, so its destructor does not free the block that moved
// here.
Property::Property(Property&& other) noexcept
    : slot_(std::exchange(other.slot_, {})),
      name_(std::move(other.name_)),
      allocator_(other.allocator_),
      type_(std::exchange(other.type_, PropertyType::Unknown)),
      count_(other.count_),
      storage_(std::exchange(other.storage_, Storage::Inline)) {}

Property& Property::operator=(Property other) noexcept {
  // The allocator is swapped along with the slot, since a block must go back to where it came
  // from. The old block is freed when other is destroyed.
  std::swap(slot_, other.slot_);
  std::swap(name_, other.name_);
  std::swap(allocator_, other.allocator_);
  std::swap(type_, other.type_);
  std::swap(count_, other.count_);
  std::swap(storage_, other.storage_);
  return *this;
}

Property::~Property() {
  if (storage_ == Storage::Block) allocator_->Free(slot_.pointer);
}

void Property::SetValue(const void* value) { SetValue(type_, value, count_); }

void Property::SetValue(PropertyType type, const void* value, int count) {
  if (storage_ == Storage::Reference) {
    // Null is stored here and clears the reference, while the branches below ignore a null value.
    if (type == type_) slot_.pointer = const_cast<void*>(value);
  } else if (value && IsText(type_)) {
    if (IsText(type)) SetText(static_cast<const char*>(value));
  } else if (value) {
    SetPlainBytes(value, std::min(ValueBytes(type, count), ValueBytes(type_, count_)));
  }
}

std::string_view Property::Text() const {
  return IsText(type_) && slot_.pointer ? static_cast<const char*>(slot_.pointer) : "";
}

void Property::SetText(const char* text) {
  // The text may lie in the old block, so that is freed last.
  const size_t size = std::strlen(text) + 1;
  void* block = std::memcpy(allocator_->AllocateOrStop(size), text, size);
  allocator_->Free(std::exchange(slot_.pointer, block));
}

void Property::SetPlainBytes(const void* value, size_t size) {
  if (size == 0) return;
  if (!Value()) {
    // ValueBytes leaves out the last Vector3's padding and a shorter source may fill even less, so
    // the whole block is zeroed first.
    const size_t blockSize = static_cast<size_t>(InfoOf(type_).size) * static_cast<size_t>(count_);
    slot_.pointer = std::memset(allocator_->AllocateOrStop(blockSize), 0, blockSize);
  }
  std::memmove(Value(), value, size);
}

void Property::CopyPlainBytes(void* destination, size_t size) const {
  if (const void* value = Value()) std::memcpy(destination, value, std::min(size, ValueBytes(type_, count_)));
}

}  // namespace Tresk
