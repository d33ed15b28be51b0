#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/core/byte_reader.h"
#include "engine/core/containers/array.h"

/// The constants of the format: see docs/formats/tagged_stream.md.
namespace TaggedFormat {

inline constexpr uint8_t kBeginMark = 0;
inline constexpr uint8_t kEndMark = 1;
inline constexpr uint8_t kMarkerTrailer = 2;
inline constexpr size_t kMarkerSize = 3;

inline constexpr uint8_t kDocumentTag = 3;
inline constexpr uint8_t kVersionTag = 4;
inline constexpr int kCurrentVersion = 9;

}  // namespace TaggedFormat

/// Reads and writes the format of the game's data files: values in nested, tagged blocks.
/// A reader reads a whole record, combines the results of its markers with a logical and, and tests once.
/// A read past the end gives 0 and makes every later marker fail, so a cut record never reads as good.
class CTaggedStream {
 public:
  /// The file's bytes are held in `pool`.
  explicit CTaggedStream(Tresk::ContainerAllocator& pool = Tresk::ContainerAllocator::Default());
  CTaggedStream(const CTaggedStream&) = delete;
  CTaggedStream& operator=(const CTaggedStream&) = delete;

  /// Frees the bytes; the stream is then as new, and can be written to.
  void Reset();
  /// Loads a whole file. False when it is missing, empty or unreadable.
  bool OpenFile(std::string_view path);
  /// Reads from a copy of the bytes. False when there are none.
  bool OpenBytes(std::span<const uint8_t> bytes);
  /// Only reads, as the stream does: the header and its version, unless that is done. Returns IsOpen.
  bool SerializeHeader();
  /// Reads the marker that closes the document.
  bool ReadFooter() { return ReadEndTag(TaggedFormat::kDocumentTag); }
  /// The same, for a reader that has read the whole body: a file that lacks the marker, or has it damaged,
  /// was cut or changed after it, and is logged under `path`. What was read before it is kept.
  bool ReadFooter(std::string_view path);

  /// Whether a good header was read. Later mismatches do not change it.
  bool IsOpen() const { return open_; }
  int Version() const { return version_; }
  /// False once a read has run past the end, a string was refused or Fail was called.
  bool Ok() const { return ok_; }
  /// For a reader that finds a value it cannot accept: every later marker fails.
  void Fail() { ok_ = false; }
  /// The offset of the next byte to read, for messages.
  size_t Position() const { return reader_.Position(); }
  size_t Remaining() const { return reader_.Remaining(); }
  /// Whether that many elements can still follow: ask before a stored count sizes an allocation.
  bool CanHold(uint64_t count, size_t elementSize) const { return reader_.CanHold(count, elementSize); }
  /// Only checks whether `count` more bytes can be read, and fails the stream when not. Allocates nothing.
  bool Reserve(size_t count);

  /// A marker that does not match is consumed all the same.
  bool ReadBeginTag(uint8_t tag) { return ReadMarker(TaggedFormat::kBeginMark, tag); }
  bool ReadEndTag(uint8_t tag) { return ReadMarker(TaggedFormat::kEndMark, tag); }
  /// Passes a marker whose tag the format leaves free. False when the stream is cut.
  bool SkipMarker() {
    for (size_t i = 0; i < TaggedFormat::kMarkerSize; ++i) ReadU8();
    return ok_;
  }
  /// A value that does not fit into what remains consumes nothing.
  uint8_t ReadU8() { return Read<uint8_t>(); }
  uint16_t ReadU16() { return Read<uint16_t>(); }
  uint32_t ReadU32() { return Read<uint32_t>(); }
  int32_t ReadI32() { return Read<int32_t>(); }
  float ReadF32() { return Read<float>(); }
  /// The text up to its zero byte, as a view that lasts until the stream is reset. Empty when the file is
  /// cut.
  std::string_view ReadString();
  /// Copies the text and always terminates it. A text that does not fit is cut and fails the stream.
  bool ReadString(std::span<char> buffer);

  /// Reads a block, whose content `body` reads. Stops at the first marker that does not match, or when a
  /// `body` that has a result gives false.
  template <class Body>
  bool ReadBlock(uint8_t tag, Body&& body) {
    if (!ReadBeginTag(tag)) return false;
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
    } else {
      if (!body()) return false;
    }
    return ReadEndTag(tag);
  }
  template <class Body>
  void WriteBlock(uint8_t tag, Body&& body) {
    WriteBeginTag(tag);
    body();
    WriteEndTag(tag);
  }

  void WriteBeginTag(uint8_t tag);
  void WriteEndTag(uint8_t tag);
  void WriteU8(uint8_t value) { Write(value); }
  void WriteU16(uint16_t value) { Write(value); }
  void WriteU32(uint32_t value) { Write(value); }
  void WriteI32(int32_t value) { Write(value); }
  void WriteF32(float value) { Write(value); }
  /// What has been written, or loaded.
  std::span<const uint8_t> Bytes() const { return {bytes_.Data(), bytes_.Size()}; }

 private:
  template <class T>
  T Read() {
    return Reserve(sizeof(T)) ? reader_.Read<T>() : T{};
  }
  template <class T>
  void Write(T value) {
    Append({reinterpret_cast<const uint8_t*>(&value), sizeof value});
  }
  bool ReadMarker(uint8_t mark, uint8_t tag);
  void Append(std::span<const uint8_t> bytes);

  Tresk::Array<uint8_t> bytes_;
  Tresk::ByteReader reader_;
  int version_ = TaggedFormat::kCurrentVersion;
  bool open_ = false;
  bool ok_ = true;
};
