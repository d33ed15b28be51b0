#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/containers/array.h"

namespace Tresk {

/// An array of slots that may be empty; adding refills the first hole, so a slot's index can serve as a
/// handle. T is a pointer, an owning pointer, or a record that converts to false when empty, as `T{}` must.
template <class T>
class SparseArray {
 public:
  struct End {};

  /// Visits the full slots in order. It goes by index, so slots may be added and emptied meanwhile.
  template <class Owner>
  class Iterator {
   public:
    explicit Iterator(Owner& array) : array_(&array) { SkipHoles(); }
    auto& operator*() const { return array_->slots_[index_]; }
    bool operator==(End) const { return index_ >= array_->Top(); }
    Iterator& operator++() {
      ++index_;
      SkipHoles();
      return *this;
    }

   private:
    void SkipHoles() {
      while (index_ < array_->Top() && !array_->slots_[index_]) ++index_;
    }

    Owner* array_ = nullptr;
    size_t index_ = 0;
  };

  SparseArray() = default;
  explicit SparseArray(ContainerAllocator& allocator, uint32_t growBy = Array<T>::kDefaultGrowBy)
      : slots_(allocator, growBy), growBy_(growBy > 0 ? growBy : 1) {}
  SparseArray(SparseArray&& other) noexcept { *this = std::move(other); }
  SparseArray& operator=(SparseArray&& other) noexcept {
    slots_ = std::move(other.slots_);
    count_ = std::exchange(other.count_, 0);
    firstFree_ = std::exchange(other.firstFree_, 0);
    growBy_ = other.growBy_;
    return *this;
  }

  /// One past the highest slot in use.
  size_t Top() const { return slots_.Size(); }
  /// The number of full slots.
  size_t Count() const { return count_; }
  size_t Capacity() const { return slots_.Capacity(); }
  bool Empty() const { return count_ == 0; }

  /// A slot below Top(). Fill and empty slots through the operations below, never through this reference.
  T& operator[](size_t index) { return slots_[index]; }
  const T& operator[](size_t index) const { return slots_[index]; }

  Iterator<SparseArray> begin() { return Iterator<SparseArray>(*this); }
  Iterator<const SparseArray> begin() const { return Iterator<const SparseArray>(*this); }
  End end() const { return {}; }

  /// The slot that holds `pointer`, or kNoIndex (always for null).
  template <class Pointer>
  int IndexOf(const Pointer& pointer) const {
    const int index = slots_.IndexOf(pointer);
    return index != kNoIndex && slots_[index] ? index : kNoIndex;
  }

  /// Returns the slot taken; an empty value is refused with kNoIndex.
  int Add(T value) {
    if (!value) return kNoIndex;
    ++count_;
    for (uint32_t i = firstFree_; i < Top(); ++i) {
      if (slots_[i]) continue;
      slots_[i] = std::move(value);
      firstFree_ = i + 1;
      return static_cast<int>(i);
    }
    return static_cast<int>(slots_.PushBack(std::move(value)));
  }

  /// Stores a value, empty or not, in any slot, growing as far as needed.
  void SetAt(size_t index, T value) {
    if (index >= Capacity()) slots_.Reserve(index + growBy_);
    while (Top() <= index) slots_.EmplaceBack();
    if (value) {
      ++count_;
    } else if (index < firstFree_) {
      firstFree_ = static_cast<uint32_t>(index);
    }
    if (std::exchange(slots_[index], std::move(value))) --count_;
  }

  /// Takes an element out and leaves a hole. Empty for an index at or above Top().
  T RemoveAt(size_t index) {
    if (index >= Top()) return T{};
    T value = index + 1 == Top() ? slots_.PopBack() : std::exchange(slots_[index], T{});
    if (value) --count_;
    if (index < firstFree_) firstFree_ = static_cast<uint32_t>(index);
    return value;
  }

  /// Takes an element out and moves the last slot into its place. Empty for an index at or above Top().
  T SwapRemove(size_t index) {
    if (index >= Top()) return T{};
    T value = slots_.SwapRemove(index);
    if (value) --count_;
    return value;
  }

  /// SwapRemove of the slot that holds `pointer`; returns that slot, or kNoIndex.
  template <class Pointer>
  int RemoveValue(const Pointer& pointer) {
    const int index = IndexOf(pointer);
    if (index != kNoIndex) SwapRemove(index);
    return index;
  }

  /// Closes the holes, keeping the order.
  void Compact() {
    if (count_ == Top() || count_ == 0) return;
    size_t filled = 0;
    for (T& slot : slots_) {
      if (slot) std::swap(slots_[filled++], slot);
    }
    slots_.Truncate(count_);
    firstFree_ = count_;
  }

  /// Makes the room exactly `capacity` slots. Unlike a standard container's reserve, it drops the elements at
  /// `capacity` and beyond.
  void Reserve(size_t capacity) {
    while (Top() > capacity) RemoveAt(Top() - 1);
    slots_.Reserve(capacity);
  }

  /// Empties every slot and keeps the storage.
  void Clear() {
    while (Top() > 0) RemoveAt(Top() - 1);
    firstFree_ = 0;
  }
  void Free() {
    Clear();
    slots_.ClearAndShrink();
  }

 private:
  Array<T> slots_;
  uint32_t count_ = 0;
  uint32_t firstFree_ = 0;
  uint32_t growBy_ = Array<T>::kDefaultGrowBy;
};

}  // namespace Tresk
