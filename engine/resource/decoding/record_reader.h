#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/core/byte_reader.h"
#include "engine/core/math/color.h"
#include "engine/core/math/transform.h"
#include "engine/core/names/interned_string.h"
#include "engine/resource/decoding/entry_decoder.h"
#include "engine/resource/package_format.h"

namespace Tresk {

/// Where an offset leads: it counts from the entry's record, or from the start of its data area.
enum class PackageArea { Record, Data };

/// Reads the fields of one stored record in order, and follows its offsets, checking each against its block.
/// Whatever it makes belongs to the package's ledger.
class RecordReader {
 public:
  /// The entry's own record.
  static RecordReader Root(EntryDecoder& entry, size_t size);

  PackageLedger& Ledger() const { return entry_->Ledger(); }
  bool Ok() const { return entry_->Ok(); }
  /// Reports the problem, at the field read last, unless the condition holds. Returns Ok().
  bool Check(bool condition, const char* problem) const;

  uint16_t U16() { return Read<uint16_t>(); }
  int16_t I16() { return Read<int16_t>(); }
  uint32_t U32() { return Read<uint32_t>(); }
  int32_t I32() { return Read<int32_t>(); }
  uint64_t U64() { return Read<uint64_t>(); }
  float F32() { return Read<float>(); }
  bool Bool() { return U32() != 0; }
  Vector3 Floats3() { return {F32(), F32(), F32()}; }
  Vector4 Floats4() { return {F32(), F32(), F32(), F32()}; }
  Vector3 PaddedVector() { return Floats4().Xyz(); }
  Transform PaddedTransform();

  void SkipTo(size_t offset) { fields_.Seek(offset); }
  /// An offset whose target nothing reads.
  void SkipOffset();
  /// The word that stands for the entry's name.
  std::string_view EntryName();

  /// A text of the data area.
  InternedString Name();
  InternedString OptionalName();
  /// The earlier entry whose name is stored in that area, or null.
  const ResourceSlot* AnyReference(PackageArea area = PackageArea::Data);
  /// As AnyReference, but an entry that holds an object of another type is damage.
  const ResourceSlot* Reference(ResourceType type, PackageArea area = PackageArea::Data);
  template <class Handle>
  Handle Reference(PackageArea area = PackageArea::Data) {
    return Reference(Handle::kType, area);
  }

  /// Whether the next field is an offset that leads somewhere; if it is not, it is consumed.
  bool HasOffset();
  RecordReader Follow(size_t size) { return At(U32(), size); }
  /// A count and an offset that are stored apart from the record which refers to them.
  RecordReader FollowList() { return Follow(PackageFormat::kListSize); }
  /// One of several records that this reader spans.
  RecordReader Slice(size_t offset, size_t size) const;

  std::span<const uint8_t> Bytes(PackageArea area, uint64_t offset, uint64_t size) const;
  std::string_view Text(PackageArea area, uint32_t offset) const;

  /// Follows an offset to `count` records of `size` bytes and turns each into `decode(RecordReader&)`.
  template <class Decode, class T = std::invoke_result_t<Decode, RecordReader&>>
  std::span<T> Elements(uint32_t count, size_t size, Decode decode) {
    if (count == 0) {
      SkipOffset();
      return {};
    }
    const RecordReader stored = Follow(count * size);
    const std::span<T> elements = MakeArray<T>(count);
    for (size_t i = 0; i < elements.size() && Ok(); ++i) {
      RecordReader element = stored.Slice(i * size, size);
      elements[i] = decode(element);
    }
    return elements;
  }

  /// As Elements, with the count stored just before the offset.
  template <class Decode>
  auto List(size_t size, Decode decode) {
    return Elements(U32(), size, decode);
  }

  /// Follows an offset to one record; null when it is absent.
  template <class Decode, class T = std::invoke_result_t<Decode, RecordReader&>>
  const T* Optional(size_t size, Decode decode) {
    return HasOffset() ? Elements(1, size, decode).data() : nullptr;
  }

  /// Empty once there is damage, so call it after the count has been checked against stored bytes.
  template <class T>
  std::span<T> MakeArray(size_t count) const {
    const std::span<T> elements = Ledger().MakeArray<T>(Ok() ? count : 0);
    Check(elements.size() == count, "an array is too large for its pool");
    return elements;
  }

 private:
  RecordReader(EntryDecoder& entry, std::span<const uint8_t> fields, size_t start)
      : entry_(&entry), fields_(fields), start_(start) {}

  template <class T>
  T Read() {
    lastField_ = fields_.Position();
    return fields_.Read<T>();
  }

  RecordReader At(uint32_t offset, size_t size) const;
  ByteReader Seek(PackageArea area, uint64_t offset) const;
  bool Spend(uint64_t bytes) const;

  EntryDecoder* entry_ = nullptr;
  ByteReader fields_;
  size_t start_ = 0;  ///< Of this record in its block.
  size_t lastField_ = 0;
};

}  // namespace Tresk
