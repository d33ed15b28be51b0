/*
 * Runs the load of one package on its own thread: open the file, read it through StreamInput, then
 * register its resources. The outcome travels back as the thread's integer result, which Join
 * turns into an Outcome again.
 */
#include "engine/resource/package_loader.h"

#include "engine/io/file_manager.h"
#include "engine/io/io_globals.h"
#include "engine/resource/resource_package.h"
#include "host/system/log.h"

namespace Tresk {

namespace {

class StreamInput final : public PackageInput {
 public:
  explicit StreamInput(FileStream& stream) : stream_(stream) {}

  uint64_t Size() const override { return stream_.Size(); }
  bool Read(std::span<uint8_t> destination) override {
    // A short count means the end of the file or an error, which PackageInput reports as false.
    return stream_.FetchWaiting(destination) == destination.size();
  }

 private:
  FileStream& stream_;
};

}  // namespace

PackageLoader::PackageLoader(ResourcePackage& package) : package_(package) {
  const std::string name = "Background Loading: " + package.FileName();
  // The thread may run before Create returns, so the members it uses are set up earlier.
  thread_ = Thread::Create(*this, name.c_str(), ThreadPriority::Highest);
  if (!thread_) Host::Log("Package \"%s\": its loader thread cannot start", package.FileName().c_str());
}

PackageLoader::Outcome PackageLoader::Join() {
  return thread_ ? static_cast<Outcome>(thread_->Join()) : Outcome::Failed;
}

PackageLoader::Outcome PackageLoader::Load() {
  if (!ReadFile() || package_.RegisterResources() != RegistrationResult::Registered) return Outcome::Failed;
  // The flag is looked at only here. A failed load stays Failed even if cancelled, and a cancel
  // after this test leaves the package registered.
  if (!cancelled_) return Outcome::Loaded;
  package_.UnregisterResources();
  return Outcome::Cancelled;
}

bool PackageLoader::ReadFile() {
  const FileStreamPtr stream = IOGlobals::Files().OpenStream(package_.FileName());
  if (!stream) {
    Host::Log("Package \"%s\": it cannot be opened", package_.FileName().c_str());
    return false;
  }
  StreamInput input(*stream);
  return package_.Read(input);
}

}  // namespace Tresk
