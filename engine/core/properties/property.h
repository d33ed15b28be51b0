#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/memory/container_allocator.h"
#include "engine/core/names/interned_string.h"
#include "engine/core/properties/property_type.h"

namespace Tresk {

/// The base of every texture, be it a package's, a video's or a render target's.
class TTexture;

struct PropertyDefinition {
  InternedString name;
  PropertyType type = PropertyType::Unknown;
  int count = 1;
  /// As Property::SetValue takes it; not owned, and null for none.
  const void* defaultValue = nullptr;
};

/// A named value whose type and count are fixed when it is made. It owns a copy of a plain value or a text,
/// and only points to a resource.
class Property {
 public:
  /// A count below 1 is taken as 1, as is any count of a text or a reference.
  Property(ContainerAllocator& allocator, const PropertyDefinition& definition);
  Property(const Property& other) : Property(*other.allocator_, other) {}
  Property(ContainerAllocator& allocator, const Property& other);
  Property(Property&& other) noexcept;
  Property& operator=(Property other) noexcept;
  ~Property();

  NameView Name() const { return name_; }
  PropertyType Type() const { return type_; }
  int Count() const { return count_; }
  void SetName(std::string_view text) { name_ = InternedString(text); }

  /// The address of the value, or for a reference the resource itself. Null for a reference to nothing and
  /// for a text, vector, matrix or array that was never set.
  void* Value() { return IsInline() ? slot_.bytes : slot_.pointer; }
  const void* Value() const { return IsInline() ? slot_.bytes : slot_.pointer; }

  /// Takes a value of the property's own type and count, given as Value() would give it.
  void SetValue(const void* value);
  /// Takes `count` values of `type` and never reads past them. Plain values of another type are copied as far
  /// as both sides reach; a text or a reference is taken only by a property of its own kind.
  void SetValue(PropertyType type, const void* value, int count = 1);
  void CopyValueFrom(const Property& source) { SetValue(source.type_, source.Value(), source.count_); }

  template <PropertyValue T>
  void Set(const T& value) {
    const StoredValue<T> stored = value;
    SetValue(PropertyTypeOf<T>(), &stored);
  }

  /// The leading bytes of a plain value as a T; those that the property lacks come from `fallback`.
  template <PropertyValue T>
  T Get(const T& fallback = {}) const {
    StoredValue<T> stored = fallback;
    CopyPlainBytes(&stored, sizeof(stored));
    return static_cast<T>(stored);
  }

  /// Empty unless this is a text that has been set.
  std::string_view Text() const;

  /// A texture property always points to the TTexture base of its texture.
  void SetTexture(TTexture* texture) { SetValue(PropertyType::ResourceTexture, texture); }
  TTexture* Texture() const { return Reference<TTexture>(PropertyType::ResourceTexture); }

  /// The resource, as the T that was stored; null when the property is not of that type.
  template <class T>
  T* Reference(PropertyType type) const {
    return type == type_ ? static_cast<T*>(slot_.pointer) : nullptr;
  }

 private:
  enum class Storage : uint8_t { Inline, Reference, Block };

  bool IsInline() const { return storage_ == Storage::Inline; }
  void SetText(const char* text);
  void SetPlainBytes(const void* value, size_t size);
  void CopyPlainBytes(void* destination, size_t size) const;

  union Slot {
    alignas(8) std::byte bytes[8] = {};
    void* pointer;
  } slot_;
  InternedString name_;
  ContainerAllocator* allocator_ = nullptr;
  PropertyType type_ = PropertyType::Unknown;
  int count_ = 1;
  Storage storage_ = Storage::Inline;
};

}  // namespace Tresk
