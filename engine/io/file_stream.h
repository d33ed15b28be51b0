#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "engine/io/file.h"

namespace Tresk {

class ContainerAllocator;
class WakeEvent;

enum class StreamPriority { Low, Normal, High };

/// A file read through a ring buffer, which the file manager's thread tops up while one owner, on any other
/// thread, takes bytes out.
class FileStream final : public File {
 public:
  FileStream(FileExtent extent, std::uint32_t sizeRequest, ContainerAllocator& allocator,
             WakeEvent& managerWake);
  ~FileStream() override;

  /// The bytes that can be fetched now.
  std::size_t Available() const;
  /// Waits until there are some. 0 at the end of the file, and after a read error.
  std::size_t WaitForBytes();
  /// Takes as many of the available bytes as fit, without waiting, and returns their number.
  std::size_t Fetch(std::span<std::uint8_t> destination);
  /// Waits for the bytes as needed. Returns fewer than asked for only at the end, or after a read error.
  std::size_t FetchWaiting(std::span<std::uint8_t> destination);
  /// A position beyond the end is the end.
  void Seek(std::uint64_t position);

  std::uint64_t ReadPosition() const;
  bool IsAtEnd() const { return ReadPosition() == Size(); }
  bool HasFailed() const;
  std::size_t RingSize() const { return ring_.size(); }

 private:
  friend class FileManager;
  friend struct FileStreamCloser;

  /// Nothing is left to load for the present read position.
  bool IsComplete() const;
  /// How full the ring is, in whole percent, when it is low enough to be refilled.
  std::optional<unsigned> LevelIfLow() const;
  void Refill();
  void Read(std::span<const std::uint8_t> bytes) override;

  std::size_t AvailableLocked() const;
  bool IsCompleteLocked() const;

  ContainerAllocator& allocator_;
  WakeEvent& managerWake_;
  std::span<std::uint8_t> ring_;  ///< Byte p of the file lies at p modulo the ring's size.
  std::size_t writeOffset_ = 0;
  std::atomic<StreamPriority> priority_ = StreamPriority::Normal;
  std::atomic<bool> closed_ = false;

  /// Guards the fields below. The ring's bytes need no lock, since the two threads never touch the same ones.
  mutable std::mutex lock_;
  std::condition_variable refilled_;
  std::optional<std::uint64_t> ringStart_;  ///< The first byte of the file that the ring holds.
  std::uint64_t readPosition_ = 0;
  bool busy_ = false;
  bool failed_ = false;
};

struct FileStreamCloser {
  void operator()(FileStream* stream) const;
};

/// Closes its stream, which the file manager's thread then destroys. Must not outlive the file manager.
using FileStreamPtr = std::unique_ptr<FileStream, FileStreamCloser>;

}  // namespace Tresk
