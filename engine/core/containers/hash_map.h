#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/containers/array.h"
#include "engine/core/containers/sparse_array.h"

namespace Tresk {

constexpr uint32_t HashKey(std::string_view text) {
  uint32_t hash = 0;
  for (const char c : text) hash = hash * 33 + static_cast<uint32_t>(static_cast<signed char>(c));
  return hash;
}

constexpr uint32_t HashKey(uint64_t id) { return static_cast<uint32_t>(id ^ (id >> 32)); }

/// The first odd prime from `request` up; a request of 3 or less stands, except that 0 gives 1.
uint32_t BucketCountFor(size_t request);

enum class DuplicateKeys { Refuse, Allow };

/// A chained hash map that never rehashes. Range-for visits the entries in slot order, and a removed entry's
/// slot is the next to be refilled. Inserting may move the entries. A key type needs == and a HashKey
/// overload.
template <class Key, class Value>
class HashMap {
  static constexpr uint32_t kEmptyHash = 0xFFFFFFFF;

 public:
  struct Entry {
    explicit operator bool() const { return hash != kEmptyHash; }

    Key key{};
    Value value{};
    uint32_t hash = kEmptyHash;
    int next = kNoIndex;  ///< The next older entry of the bucket.
    int prev = kNoIndex;
  };

  HashMap(ContainerAllocator& allocator, size_t bucketRequest,
          DuplicateKeys duplicates = DuplicateKeys::Refuse)
      : buckets_(allocator), duplicates_(duplicates) {
    const uint32_t bucketCount = BucketCountFor(bucketRequest);
    buckets_.Resize(bucketCount, kNoIndex);
    entries_ = SparseArray<Entry>(allocator, bucketCount);
    entries_.Reserve(bucketCount);
  }

  size_t Size() const { return entries_.Count(); }
  bool Empty() const { return entries_.Empty(); }

  auto begin() { return entries_.begin(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  /// Makes room for at least `count` entries.
  void Reserve(size_t count) {
    if (count > entries_.Capacity()) entries_.Reserve(count);
  }

  /// False, and nothing changes, when the key is present and duplicates are refused.
  bool Insert(const Key& key, Value value) {
    if (duplicates_ == DuplicateKeys::Refuse && Contains(key)) return false;
    const uint32_t hash = StoredHash(key);
    int& head = buckets_[BucketOf(hash)];
    const int index = entries_.Add({key, std::move(value), hash, head, kNoIndex});
    if (head != kNoIndex) entries_[head].prev = index;
    head = index;
    return true;
  }

  /// The value of the newest entry with this key, or null.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    const Entry* entry = FindEntry(key);
    return entry ? &entry->value : nullptr;
  }
  /// A copy of that value, or `fallback`; handy where the values are pointers.
  Value FindOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }
  bool Contains(const Key& key) const { return FindEntry(key) != nullptr; }

  const Entry* FindEntry(const Key& key) const {
    const uint32_t hash = StoredHash(key);
    return Search(buckets_[BucketOf(hash)], hash, key);
  }
  /// The next older entry with the same key, or null.
  const Entry* NextDuplicate(const Entry& entry) const { return Search(entry.next, entry.hash, entry.key); }

  /// Removes the newest entry with this key; false when there is none.
  bool Remove(const Key& key) {
    const Entry* entry = FindEntry(key);
    if (entry) RemoveEntry(*entry);
    return entry != nullptr;
  }

  void RemoveEntry(const Entry& entry) {
    int& link = entry.prev == kNoIndex ? buckets_[BucketOf(entry.hash)] : entries_[entry.prev].next;
    const int index = std::exchange(link, entry.next);
    if (entry.next != kNoIndex) entries_[entry.next].prev = entry.prev;
    entries_.RemoveAt(index);
  }

  void Clear() {
    for (int& head : buckets_) head = kNoIndex;
    entries_.Clear();
  }

 private:
  static uint32_t StoredHash(const Key& key) {
    const uint32_t hash = HashKey(key);
    return hash == kEmptyHash ? kEmptyHash - 1 : hash;
  }

  uint32_t BucketOf(uint32_t hash) const { return hash % static_cast<uint32_t>(buckets_.Size()); }

  const Entry* Search(int index, uint32_t hash, const Key& key) const {
    for (; index != kNoIndex; index = entries_[index].next) {
      const Entry& entry = entries_[index];
      if (entry.hash == hash && entry.key == key) return &entry;
    }
    return nullptr;
  }

  Array<int> buckets_;
  SparseArray<Entry> entries_;
  DuplicateKeys duplicates_ = DuplicateKeys::Refuse;
};

/// Keyed by a text that is not copied: it must outlive its entry.
template <class Value>
using NameMap = HashMap<std::string_view, Value>;

/// Keyed by a 64-bit unique id.
template <class Value>
using IdMap = HashMap<uint64_t, Value>;

using FloatNameMap = NameMap<float>;

}  // namespace Tresk
