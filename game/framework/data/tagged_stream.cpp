/*
 * Holds a data file in memory and reads or writes it as values between three-byte begin and end
 * markers. Opening loads the bytes and points the reader at them; SerializeHeader must then pass
 * before the body is read, and ReadFooter closes the document. Reads go through Reserve, which
 * sets a lasting failure flag when the bytes run out, and ReadMarker tests that flag, so callers
 * can check markers instead of every value.
 */
#include "game/framework/data/tagged_stream.h"

#include "engine/io/file_manager.h"
#include "engine/io/io_globals.h"
#include "host/system/log.h"

using namespace TaggedFormat;

namespace {

constexpr uint32_t kWriteGrowStep = 1024;

/// An array that cannot grow stops the program, which an oversized file must not do.
bool HasRoom(Tresk::ContainerAllocator& pool, uint64_t size) {
  // Tries the allocation and gives it back at once, so that the caller's Resize can take the same
  // room.
  void* trial = size <= UINT32_MAX ? pool.Allocate(size) : nullptr;
  if (trial) pool.Free(trial);
  return trial != nullptr;
}

}  // namespace

CTaggedStream::CTaggedStream(Tresk::ContainerAllocator& pool) : bytes_(pool, kWriteGrowStep) {}

void CTaggedStream::Reset() {
  bytes_.ClearAndShrink();
  reader_ = {};
  version_ = kCurrentVersion;
  open_ = false;
  ok_ = true;
}

bool CTaggedStream::OpenFile(std::string_view path) {
  Reset();
  Tresk::FileManager& files = Tresk::IOGlobals::Files();
  const uint64_t size = files.GetFileSize(path);
  if (size == 0 || !HasRoom(bytes_.Allocator(), size)) return false;
  bytes_.Resize(size);
  // A short read counts as a failure, and the partly filled buffer is dropped.
  if (files.LoadFile(path, {bytes_.Data(), bytes_.Size()}) != size) {
    Reset();
    return false;
  }
  reader_ = Tresk::ByteReader(Bytes());
  return true;
}

bool CTaggedStream::OpenBytes(std::span<const uint8_t> bytes) {
  Reset();
  bytes_.Assign(bytes);
  reader_ = Tresk::ByteReader(Bytes());
  return !bytes.empty();
}

bool CTaggedStream::SerializeHeader() {
  if (open_) return true;
  // Starts again from the first byte, so a header that failed can be retried and bytes just
  // written can be read back.
  reader_ = Tresk::ByteReader(Bytes());
  version_ = kCurrentVersion;
  ok_ = true;
  if (!ReadBeginTag(kDocumentTag)) return false;
  const bool begun = ReadBeginTag(kVersionTag);
  version_ = Read<int16_t>();
  // The end marker is read even if the begin marker was wrong, because it stands on the left of
  // `&&`. The version is only recorded, not compared with the current one.
  open_ = ReadEndTag(kVersionTag) && begun;
  return open_;
}

bool CTaggedStream::ReadFooter(std::string_view path) {
  // Taken before the read, since a marker that does not match is consumed too.
  const size_t offset = Position();
  if (ReadFooter()) return true;
  Host::Log("%.*s lacks the marker that closes it at offset %zu; it may have been cut short.",
            static_cast<int>(path.size()), path.data(), offset);
  return false;
}

bool CTaggedStream::Reserve(size_t count) {
  if (count <= Remaining()) return true;
  Fail();
  return false;
}

bool CTaggedStream::ReadMarker(uint8_t mark, uint8_t tag) {
  if (!Reserve(kMarkerSize)) return false;
  const std::span<const uint8_t> marker = reader_.ReadBytes(kMarkerSize);
  // The begin marker of tag 4 is the bytes 0, 4, 2 and its end marker 1, 4, 2. After a failure
  // even a matching marker gives false.
  return ok_ && marker[0] == mark && marker[1] == tag && marker[2] == kMarkerTrailer;
}

std::string_view CTaggedStream::ReadString() {
  const uint16_t length = ReadU16();
  if (!Reserve(length)) return {};
  const std::string_view stored = reader_.ReadText(length);
  // The whole stored length is consumed, even when the text ends earlier: six bytes holding "abc",
  // a zero and "xy" give "abc". Without a zero byte all of it is text.
  return stored.substr(0, stored.find('\0'));
}

bool CTaggedStream::ReadString(std::span<char> buffer) {
  const std::string_view text = ReadString();
  // `>=` keeps a place for the zero byte: a buffer of 128 takes at most 127 characters. An empty
  // buffer fails with any text, even an empty one.
  if (text.size() >= buffer.size()) Fail();
  if (!buffer.empty()) buffer[text.copy(buffer.data(), buffer.size() - 1)] = '\0';
  return ok_;
}

void CTaggedStream::WriteBeginTag(uint8_t tag) { Append({{kBeginMark, tag, kMarkerTrailer}}); }

void CTaggedStream::WriteEndTag(uint8_t tag) { Append({{kEndMark, tag, kMarkerTrailer}}); }

void CTaggedStream::Append(std::span<const uint8_t> bytes) {
  // Growing moves the bytes from under the reader.
  reader_ = {};
  for (const uint8_t byte : bytes) bytes_.PushBack(byte);
}
