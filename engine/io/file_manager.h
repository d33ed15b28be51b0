#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/containers/sparse_array.h"
#include "engine/io/file_stream.h"
#include "engine/io/file_system.h"
#include "engine/platform/thread.h"
#include "engine/platform/wake_event.h"

namespace Tresk {

/// Does all reading from disk on one thread, which keeps the open streams filled and, between refills, serves
/// one whole-file load at a time. Any thread may ask.
class FileManager final : private ThreadEntry {
 public:
  ~FileManager() override;

  /// Mounts the archives and starts the thread.
  bool Init(std::span<const std::string> archiveNames);

  /// The size that LoadFile would deliver; 0 for a missing file.
  std::uint64_t GetFileSize(std::string_view name) const;
  /// The whole file. Null when it is missing, and when it cannot be read or unpacked, which is logged.
  std::optional<std::vector<std::uint8_t>> LoadFile(std::string_view name);
  /// The same into the start of a buffer, returning the size; also null when the buffer is too small.
  std::optional<std::size_t> LoadFile(std::string_view name, std::span<std::uint8_t> buffer);

  /// Streams a loose file, never an archive's, through a ring of twice the request, within 8 to 16 MB. Null
  /// when the file is missing or the allocator has no room.
  FileStreamPtr OpenStream(std::string_view name, std::uint32_t sizeRequest = 0,
                           ContainerAllocator& allocator = ContainerAllocator::Default());

 private:
  using StreamList = SparseArray<std::unique_ptr<FileStream>>;

  bool Load(std::string_view name, const StoredFile& stored, std::span<std::uint8_t> destination);

  int Run() override;
  /// One refill or one chunk; false when there was nothing to do.
  bool ThreadStep();
  void AdoptPendingStreams();
  void DestroyClosedStreams();
  bool RefillOne(StreamPriority priority);
  void ReadChunk(WholeFile& file);

  FileSystem fileSystem_;
  WakeEvent wake_;
  std::atomic<bool> running_ = false;
  std::unique_ptr<Thread> thread_;

  std::mutex requestTurn_;                     ///< Held by the one thread whose load is being served.
  std::atomic<WholeFile*> request_ = nullptr;  ///< Posted by that thread, cleared by ours.
  WakeEvent requestDone_;

  std::mutex pendingLock_;
  StreamList pendingStreams_;
  StreamList activeStreams_;
  std::size_t refillsLeft_ = 0;  ///< How many refills may still come before the request's next chunk.
};

}  // namespace Tresk
