/*
 * Keeps a window of the file in a ring, from `ringStart_` for the length of the ring. The owner
 * copies bytes out and advances the read position; once less than half is left, the manager's
 * thread moves the window up to that position and reads what is missing. Disk reads and copies run
 * without the lock, which works because a refill overwrites only bytes before the read position.
 */
#include "engine/io/file_stream.h"

#include <algorithm>

#include "engine/core/memory/container_allocator.h"
#include "engine/platform/wake_event.h"

namespace Tresk {
namespace {

constexpr std::uint64_t kMinRingSize = 8 << 20;
constexpr std::uint64_t kMaxRingSize = 16 << 20;
constexpr unsigned kRefillBelowPercent = 50;

}  // namespace

FileStream::FileStream(FileExtent extent, std::uint32_t sizeRequest, ContainerAllocator& allocator,
                       WakeEvent& managerWake)
    : File(std::move(extent)), allocator_(allocator), managerWake_(managerWake) {
  // A request of 5 MiB gives a ring of 10 MiB, and no request gives 8. A file of 3 MiB gets a ring
  // of 3 and is held whole.
  const std::size_t ringSize =
      std::min(Size(), std::clamp(std::uint64_t{sizeRequest} * 2, kMinRingSize, kMaxRingSize));
  if (ringSize == 0) {
    // This makes an empty file complete from the start, so the divisions by the ring's size are
    // never reached.
    ringStart_ = 0;
  } else if (void* memory = allocator.Allocate(ringSize)) {
    ring_ = {static_cast<std::uint8_t*>(memory), ringSize};
  } else {
    failed_ = true;
  }
}

FileStream::~FileStream() { allocator_.Free(ring_.data()); }

std::size_t FileStream::Available() const {
  const std::lock_guard lock(lock_);
  return AvailableLocked();
}

std::size_t FileStream::WaitForBytes() {
  std::unique_lock lock(lock_);
  refilled_.wait(lock, [this] { return AvailableLocked() > 0 || readPosition_ == Size() || failed_; });
  return AvailableLocked();
}

std::size_t FileStream::Fetch(std::span<std::uint8_t> destination) {
  const std::size_t length = std::min(destination.size(), Available());
  if (length == 0) return 0;
  const std::span<const std::uint8_t> tail = ring_.subspan(ReadPosition() % ring_.size());
  const std::size_t beforeWrap = std::min(length, tail.size());
  // The inner copy runs first. In a ring of 10, 5 bytes from position 7 come from offsets 7 to 9,
  // then 0 and 1.
  std::copy_n(ring_.begin(), length - beforeWrap, std::copy_n(tail.begin(), beforeWrap, destination.begin()));
  {
    const std::lock_guard lock(lock_);
    // Advance only after the copy, since this frees the bytes for overwriting.
    readPosition_ += length;
  }
  if (LevelIfLow()) managerWake_.Signal();
  return length;
}

std::size_t FileStream::FetchWaiting(std::span<std::uint8_t> destination) {
  std::size_t fetched = 0;
  while (fetched < destination.size() && WaitForBytes() > 0) fetched += Fetch(destination.subspan(fetched));
  return fetched;
}

void FileStream::Seek(std::uint64_t position) {
  std::unique_lock lock(lock_);
  if (position == readPosition_) return;
  // A refill overwrites what lies before the read position.
  refilled_.wait(lock, [this] { return !busy_; });
  // Bytes still in the window stay usable; from anywhere else, the next refill loads the whole
  // ring anew.
  readPosition_ = std::min(position, Size());
  managerWake_.Signal();
}

std::uint64_t FileStream::ReadPosition() const {
  const std::lock_guard lock(lock_);
  return readPosition_;
}

bool FileStream::HasFailed() const {
  const std::lock_guard lock(lock_);
  return failed_;
}

bool FileStream::IsComplete() const {
  const std::lock_guard lock(lock_);
  return IsCompleteLocked();
}

std::optional<unsigned> FileStream::LevelIfLow() const {
  const std::lock_guard lock(lock_);
  if (IsCompleteLocked()) return std::nullopt;
  // With 3 of 8 MiB left the level is 37, which is low; with 4 it is 50, which is not.
  const auto level = static_cast<unsigned>(AvailableLocked() * 100 / ring_.size());
  return level < kRefillBelowPercent ? std::optional(level) : std::nullopt;
}

void FileStream::Refill() {
  std::unique_lock lock(lock_);
  // Keeps the window from running past the end. With a ring of 8 at 0, a read position of 6 and a
  // file of 12, the window moves to 4 and only bytes 8 to 11 are read.
  const std::uint64_t newStart = std::min(readPosition_, Size() - ring_.size());
  const std::uint64_t firstMissing = AvailableLocked() > 0 ? *ringStart_ + ring_.size() : newStart;
  // Set before unlocking, so that Seek waits while Fetch can go on.
  busy_ = true;
  lock.unlock();

  writeOffset_ = firstMissing % ring_.size();
  const bool read = PlatformRead(firstMissing, newStart + ring_.size() - firstMissing);

  lock.lock();
  busy_ = false;
  failed_ = !read;
  // The new window is published only once its bytes are in place.
  ringStart_ = newStart;
  refilled_.notify_all();
}

void FileStream::Read(std::span<const std::uint8_t> bytes) {
  const std::size_t beforeWrap = std::min(bytes.size(), ring_.size() - writeOffset_);
  std::copy_n(bytes.data(), beforeWrap, ring_.data() + writeOffset_);
  std::copy_n(bytes.data() + beforeWrap, bytes.size() - beforeWrap, ring_.data());
  writeOffset_ = (writeOffset_ + bytes.size()) % ring_.size();
}

std::size_t FileStream::AvailableLocked() const {
  if (failed_ || !ringStart_ || readPosition_ < *ringStart_) return 0;
  const std::uint64_t windowEnd = *ringStart_ + ring_.size();
  return readPosition_ < windowEnd ? windowEnd - readPosition_ : 0;
}

bool FileStream::IsCompleteLocked() const {
  // A failed stream counts as complete, so it is not refilled again.
  return failed_ || (ringStart_ && *ringStart_ <= readPosition_ && *ringStart_ + ring_.size() == Size());
}

void FileStreamCloser::operator()(FileStream* stream) const {
  // The stream may be gone as soon as the flag is set.
  WakeEvent& managerWake = stream->managerWake_;
  // The stream is not deleted here because the manager's thread may be refilling it.
  stream->closed_ = true;
  managerWake.Signal();
}

}  // namespace Tresk
