#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/core/memory/container_allocator.h"

namespace Tresk {

/// The index that searches give for "not found".
inline constexpr int kNoIndex = -1;

/// A contiguous array that grows by a fixed step, so reserve when the final size is known. Converts to
/// std::span. The allocator must outlive the storage; a move takes it along, an assigned copy keeps its own.
template <class T>
class Array {
 public:
  using value_type = T;
  static constexpr uint32_t kDefaultGrowBy = 10;

  Array() = default;
  explicit Array(ContainerAllocator& allocator, uint32_t growBy = kDefaultGrowBy)
      : allocator_(&allocator), growBy_(growBy > 0 ? growBy : 1) {}
  Array(const Array& other) : allocator_(other.allocator_), growBy_(other.growBy_) { Assign(other); }
  Array(Array&& other) noexcept : allocator_(other.allocator_), growBy_(other.growBy_) { Swap(other); }
  ~Array() { ClearAndShrink(); }

  Array& operator=(const Array& other) {
    if (this != &other) Assign(other);
    return *this;
  }
  Array& operator=(Array&& other) noexcept {
    Array(std::move(other)).Swap(*this);
    return *this;
  }

  size_t Size() const { return size_; }
  size_t Capacity() const { return capacity_; }
  bool Empty() const { return size_ == 0; }
  ContainerAllocator& Allocator() const { return *allocator_; }

  T* Data() { return items_; }
  const T* Data() const { return items_; }
  T* begin() { return items_; }
  T* end() { return items_ + size_; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ + size_; }

  T& operator[](size_t index) {
    assert(index < size_);
    return items_[index];
  }
  const T& operator[](size_t index) const {
    assert(index < size_);
    return items_[index];
  }
  T& Front() { return (*this)[0]; }
  const T& Front() const { return (*this)[0]; }
  T& Back() { return (*this)[size_ - 1]; }
  const T& Back() const { return (*this)[size_ - 1]; }

  /// Index of the first element equal to `value`, or kNoIndex. Owning pointers are found by their raw
  /// pointer.
  template <class Value>
  int IndexOf(const Value& value) const {
    for (uint32_t i = 0; i < size_; ++i) {
      if constexpr (requires { items_[i].get() == value; }) {
        if (items_[i].get() == value) return static_cast<int>(i);
      } else {
        if (items_[i] == value) return static_cast<int>(i);
      }
    }
    return kNoIndex;
  }
  template <class Value>
  bool Contains(const Value& value) const {
    return IndexOf(value) != kNoIndex;
  }

  /// Makes the room exactly `capacity` elements, or the present size if that is more.
  void Reserve(size_t capacity) {
    if (capacity < size_) capacity = size_;
    if (capacity != capacity_) MoveTo(NewStorage(capacity), capacity);
  }

  /// Returns the new element's index.
  size_t PushBack(T value) {
    EmplaceBack(std::move(value));
    return size_ - 1;
  }

  template <class... Args>
  T& EmplaceBack(Args&&... args) {
    // The element is made before the others move, since the arguments may refer to them.
    const size_t capacity = size_ < capacity_ ? capacity_ : size_t{size_} + growBy_;
    T* storage = size_ < capacity_ ? items_ : NewStorage(capacity);
    T* element = ::new (static_cast<void*>(storage + size_)) T(std::forward<Args>(args)...);
    if (storage != items_) MoveTo(storage, capacity);
    ++size_;
    return *element;
  }

  void Insert(size_t position, T value) {
    OpenGap(position, 1);
    ::new (static_cast<void*>(items_ + position)) T(std::move(value));
  }

  void InsertN(size_t position, size_t count, T value) {
    OpenGap(position, count);
    for (size_t i = 0; i < count; ++i) ::new (static_cast<void*>(items_ + position + i)) T(value);
  }

  /// Replaces the contents with copies of `values`, which must lie outside this array.
  void Assign(std::span<const T> values) {
    Clear();
    if (capacity_ < values.size()) Reserve(values.size());
    for (const T& value : values) EmplaceBack(value);
  }

  /// Leaves the room equal to the size. New elements are value-initialised, or copies of `value`: of plain
  /// types, in one fill.
  void Resize(size_t size) {
    Truncate(size);
    Reserve(size);
    if (size > size_) std::uninitialized_value_construct(items_ + size_, items_ + size);
    size_ = static_cast<uint32_t>(size);
  }
  void Resize(size_t size, T value) {
    Truncate(size);
    Reserve(size);
    if (size > size_) std::uninitialized_fill(items_ + size_, items_ + size, value);
    size_ = static_cast<uint32_t>(size);
  }

  T PopBack() {
    T value = std::move(Back());
    Truncate(size_ - 1);
    return value;
  }

  /// Removes the elements [first, last) and keeps the order of the rest.
  void EraseRange(size_t first, size_t last) {
    assert(first <= last && last <= size_);
    if (first == last) return;
    while (last < size_) items_[first++] = std::move(items_[last++]);
    Truncate(first);
  }

  /// Takes an element out and keeps the order of the rest.
  T Erase(size_t index) {
    T value = std::move((*this)[index]);
    EraseRange(index, index + 1);
    return value;
  }

  /// Takes an element out and moves the last one into its place.
  T SwapRemove(size_t index) {
    if (index + 1 != size_) std::swap((*this)[index], Back());
    return PopBack();
  }

  /// Erases the first element that IndexOf finds, keeping the order; false when there is none.
  template <class Value>
  bool Remove(const Value& value) {
    const int index = IndexOf(value);
    if (index != kNoIndex) Erase(index);
    return index != kNoIndex;
  }

  /// Destroys the elements from `size` up, last first, and keeps the storage.
  void Truncate(size_t size) {
    if constexpr (std::is_trivially_destructible_v<T>) {
      if (size_ > size) size_ = static_cast<uint32_t>(size);
    } else {
      while (size_ > size) items_[--size_].~T();
    }
  }
  void Clear() { Truncate(0); }
  void ClearAndShrink() {
    Clear();
    if (items_) allocator_->Free(std::exchange(items_, nullptr));
    capacity_ = 0;
  }

  void Swap(Array& other) noexcept {
    std::swap(items_, other.items_);
    std::swap(allocator_, other.allocator_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(growBy_, other.growBy_);
  }

 private:
  static void Relocate(T& from, T* to) {
    ::new (static_cast<void*>(to)) T(std::move(from));
    from.~T();
  }

  T* NewStorage(size_t capacity) {
    static_assert(alignof(T) <= kDefaultAlignment);
    return capacity > 0 ? static_cast<T*>(allocator_->AllocateOrStop(capacity, sizeof(T))) : nullptr;
  }

  void MoveTo(T* storage, size_t capacity) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (size_ > 0) std::memcpy(static_cast<void*>(storage), items_, size_t{size_} * sizeof(T));
    } else {
      for (size_t i = 0, size = size_; i < size; ++i) Relocate(items_[i], storage + i);
    }
    if (items_) allocator_->Free(items_);
    items_ = storage;
    capacity_ = static_cast<uint32_t>(capacity);
  }

  /// Leaves `count` unconstructed elements at `position`.
  void OpenGap(size_t position, size_t count) {
    assert(position <= size_);
    if (count == 0) return;
    if (capacity_ < size_ + count) Reserve(size_ + count + growBy_);
    for (size_t i = size_; i > position; --i) Relocate(items_[i - 1], items_ + i - 1 + count);
    size_ += static_cast<uint32_t>(count);
  }

  T* items_ = nullptr;
  ContainerAllocator* allocator_ = &ContainerAllocator::Default();
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;
  uint32_t growBy_ = kDefaultGrowBy;
};

}  // namespace Tresk
