/*
 * Runs one thread that shares the disk between whole-file loads and open streams. A load posts its
 * request, wakes the thread and blocks until the last chunk is read or a read fails. A new stream
 * goes through a locked pending list into the active list, which only the thread touches. Each
 * step of the thread does one refill or one chunk, so neither kind of work holds up the other for
 * long.
 */
#include "engine/io/file_manager.h"

#include <algorithm>

#include "host/system/log.h"

namespace Tresk {
namespace {

constexpr std::uint64_t kChunkSize = 2 << 20;
constexpr std::uint64_t kMaxWholeFileSize = UINT32_MAX;

std::unique_ptr<WholeFile> PrepareLoad(const StoredFile& stored, std::span<std::uint8_t> destination) {
  if (stored.IsCompressed()) return std::make_unique<FileCompress>(stored.extent, destination);
  return std::make_unique<FileRaw>(stored.extent, destination);
}

bool Fits(std::string_view name, const StoredFile& stored, std::uint64_t capacity) {
  if (stored.ContentSize() <= capacity) return true;
  Host::Log("\"%s\" is larger than %lu bytes.", std::string(name).c_str(), capacity);
  return false;
}

}  // namespace

FileManager::~FileManager() {
  // The flag must change before the signal, so that the woken thread sees it. The thread is then
  // released here, while the lists declared after it still exist.
  running_ = false;
  wake_.Signal();
  thread_.reset();
}

bool FileManager::Init(std::span<const std::string> archiveNames) {
  if (!fileSystem_.MountArchives(archiveNames)) return false;
  running_ = true;
  thread_ = Thread::Create(*this, "FileManager", ThreadPriority::Highest);
  if (thread_ == nullptr) Host::Log("Cannot start the file manager's thread.");
  return thread_ != nullptr;
}

std::uint64_t FileManager::GetFileSize(std::string_view name) const {
  const std::optional<StoredFile> stored = fileSystem_.Find(name);
  return stored ? stored->ContentSize() : 0;
}

std::optional<std::vector<std::uint8_t>> FileManager::LoadFile(std::string_view name) {
  const std::optional<StoredFile> stored = fileSystem_.Find(name);
  if (!stored || !Fits(name, *stored, kMaxWholeFileSize)) return std::nullopt;
  std::vector<std::uint8_t> contents(stored->ContentSize());
  if (!Load(name, *stored, contents)) return std::nullopt;
  return contents;
}

std::optional<std::size_t> FileManager::LoadFile(std::string_view name, std::span<std::uint8_t> buffer) {
  const std::optional<StoredFile> stored = fileSystem_.Find(name);
  if (!stored || !Fits(name, *stored, buffer.size())) return std::nullopt;
  // The span is cut to the exact content size, because a load counts as complete only when its
  // destination is full.
  if (!Load(name, *stored, buffer.first(stored->ContentSize()))) return std::nullopt;
  return stored->ContentSize();
}

// Needs a running thread, and must not be called on it: the thread would wait for itself. The lock
// is held until the request is done, so there is one request at a time.
bool FileManager::Load(std::string_view name, const StoredFile& stored, std::span<std::uint8_t> destination) {
  const std::unique_ptr<WholeFile> file = PrepareLoad(stored, destination);
  const std::lock_guard turn(requestTurn_);
  request_ = file.get();
  wake_.Signal();
  requestDone_.Wait();
  if (file->HasFilledDestination()) return true;
  Host::Log("\"%s\" cannot be read to its end.", std::string(name).c_str());
  return false;
}

FileStreamPtr FileManager::OpenStream(std::string_view name, std::uint32_t sizeRequest,
                                      ContainerAllocator& allocator) {
  FileExtent extent = FileExtent::OpenLoose(name);
  if (extent.handle == nullptr) return nullptr;
  auto stream = std::make_unique<FileStream>(std::move(extent), sizeRequest, allocator, wake_);
  if (stream->HasFailed()) return nullptr;

  // The list owns the stream; this handle only closes it. It must be made before the move, which
  // empties `stream`.
  FileStreamPtr handle(stream.get());
  const std::lock_guard lock(pendingLock_);
  pendingStreams_.Add(std::move(stream));
  wake_.Signal();
  return handle;
}

int FileManager::Run() {
  while (running_) {
    if (!ThreadStep()) wake_.Wait();
  }
  return 0;
}

bool FileManager::ThreadStep() {
  AdoptPendingStreams();
  DestroyClosedStreams();
  WholeFile* const request = request_;
  // Without a request, refills are unlimited. With one, they may go on only until the allowance
  // from the last chunk is used up.
  if (request == nullptr || refillsLeft_ > 0) {
    if (RefillOne(StreamPriority::High) || RefillOne(StreamPriority::Normal) ||
        RefillOne(StreamPriority::Low)) {
      if (request != nullptr) --refillsLeft_;
      return true;
    }
  }
  if (request != nullptr) ReadChunk(*request);
  refillsLeft_ = 0;
  // With three incomplete streams, at most three refills come before the next chunk, so a load
  // keeps moving.
  for (const auto& stream : activeStreams_) refillsLeft_ += !stream->IsComplete();
  return request != nullptr;
}

void FileManager::AdoptPendingStreams() {
  const std::lock_guard lock(pendingLock_);
  for (std::size_t i = 0; i < pendingStreams_.Top(); ++i) activeStreams_.Add(pendingStreams_.RemoveAt(i));
}

void FileManager::DestroyClosedStreams() {
  for (std::size_t i = activeStreams_.Top(); i-- > 0;) {
    // Streams are destroyed on the thread that refills them, so none can go away during its own
    // refill.
    if (activeStreams_[i]->closed_) activeStreams_.SwapRemove(i);
  }
}

bool FileManager::RefillOne(StreamPriority priority) {
  FileStream* emptiest = nullptr;
  // Above any level that LevelIfLow returns, so the first low stream is taken. Of levels 30 and
  // 10, the stream at 10 is refilled.
  unsigned lowestLevel = 100;
  for (const auto& stream : activeStreams_) {
    const std::optional<unsigned> level = stream->priority_ == priority ? stream->LevelIfLow() : std::nullopt;
    if (level && *level < lowestLevel) {
      emptiest = stream.get();
      lowestLevel = *level;
    }
  }
  if (emptiest != nullptr) emptiest->Refill();
  return emptiest != nullptr;
}

void FileManager::ReadChunk(WholeFile& file) {
  const bool read = file.PlatformRead(file.Position(), std::min(file.Size() - file.Position(), kChunkSize));
  if (read && file.Position() < file.Size()) return;
  // Clear the request before signalling: the woken caller destroys the file, and another may post
  // a new request that a later clear would wipe out.
  request_ = nullptr;
  requestDone_.Signal();
}

}  // namespace Tresk
