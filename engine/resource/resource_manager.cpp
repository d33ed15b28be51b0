/*
 * Takes packages through their states on the main thread, with at most one loader at work. A load
 * makes an entry and, if asynchronous, queues a pointer to it in requests_. StepRequest starts the
 * loader, later collects its outcome and ends the request; Update drives it from frame to frame,
 * LoadPackageSync in a loop. An entry that a request or the loader still refers to must not be
 * discarded, so ReleasePackage then only marks it.
 */
#include "engine/resource/resource_manager.h"

#include "engine/resource/package_loader.h"
#include "engine/resource/resource_package.h"
#include "host/system/fatal_error.h"
#include "host/system/log.h"

namespace Tresk {

namespace {

constexpr uint32_t kSerialShift = 16;
constexpr uint32_t kSlotMask = 0xFFFF;
constexpr uint32_t kLastSerial = 0xFFFF;

PoolPtr<ResourceManager> instance;

/// Outlives the manager, so that an id from before a restart of the engine names nothing after it.
uint32_t serial = 0;

}  // namespace

// Allocated on its own, so the pointers in requests_ and the loader's reference hold when
// packages_ grows.
struct ResourceManager::Entry {
  Entry(std::string_view name, uint32_t tag) : package(name), tag(tag) {}

  ResourcePackage package;
  uint32_t tag = 0;
  PackageId id = kNoPackage;
  PackageState state = PackageState::Queued;
  bool cancelled = false;
};

bool ResourceManager::CreateInstance() {
  instance = MakePooled<ResourceManager>(ContainerAllocator::Default());
  return true;
}

void ResourceManager::DestroyInstance() { instance.reset(); }

ResourceManager& ResourceManager::Instance() {
  if (!instance) Host::FatalError("The resource manager is used while the engine is down");
  return *instance;
}

ResourceManager::ResourceManager() = default;

ResourceManager::~ResourceManager() { Shutdown(); }

PackageId ResourceManager::LoadPackageAsync(std::string_view name, uint32_t tag) {
  if (requests_.Size() >= kMaxRequests) {
    Host::Log("Package \"%.*s\": too many loads are waiting", static_cast<int>(name.size()), name.data());
    return kNoPackage;
  }
  requests_.PushBack(&NewPackage(name, tag));
  return requests_.Back()->id;
}

PackageId ResourceManager::LoadPackageSync(std::string_view name, uint32_t tag) {
  FinishRunningRequest();
  // In the loop below, the first step starts the loader and returns false; after Join, the second
  // collects the outcome.
  Entry& entry = NewPackage(name, tag);
  while (!StepRequest(entry)) loader_->Join();
  if (entry.state == PackageState::Loaded) return entry.id;
  DiscardPackage(entry);
  return kNoPackage;
}

void ResourceManager::Update() {
  if (!requests_.Empty() && StepRequest(*requests_.Front())) requests_.Erase(0);
}

PackageState ResourceManager::GetPackageState(PackageId id, PackageProgress* progress) const {
  const Entry* entry = Find(id);
  if (!entry) return PackageState::None;
  if (progress) *progress = {entry->package.ReadProgress(), entry->package.RegistrationProgress()};
  return entry->state;
}

uint32_t ResourceManager::GetPackageTag(PackageId id) const {
  const Entry* entry = Find(id);
  return entry ? entry->tag : 0;
}

const ResourceSlot* ResourceManager::FindResource(PackageId id, std::string_view name) const {
  const Entry* entry = Find(id);
  // The loader may still be filling the package before the state is Loaded, so its names are not
  // looked up until then.
  return entry && entry->state == PackageState::Loaded ? entry->package.FindData(name) : nullptr;
}

void ResourceManager::ReleasePackage(PackageId id) {
  Entry* entry = Find(id);
  if (!entry) return;
  if (entry->state == PackageState::Loaded || entry->state == PackageState::Failed) {
    DiscardPackage(*entry);
    return;
  }
  entry->cancelled = true;
  if (entry->state == PackageState::Loading) {
    entry->state = PackageState::Cancelling;
    loader_->Cancel();
  }
}

void ResourceManager::Shutdown() {
  // The loader works on a package in packages_ and requests_ points to entries there, so packages_
  // is cleared last.
  if (loader_) loader_->Cancel();
  loader_.reset();
  requests_.Clear();
  packages_.Clear();
}

ResourceManager::Entry* ResourceManager::Find(PackageId id) const {
  const size_t slot = id & kSlotMask;
  Entry* entry = slot < packages_.Top() ? packages_[slot].get() : nullptr;
  // A later package may take the same slot, so the whole id is compared and an old one fails on
  // its serial.
  return entry && entry->id == id ? entry : nullptr;
}

ResourceManager::Entry& ResourceManager::NewPackage(std::string_view name, uint32_t tag) {
  const int slot = packages_.Add(MakePooled<Entry>(ContainerAllocator::Default(), name, tag));
  // Runs from 1 to 65535 and back to 1, so no id equals kNoPackage. Slot 3 with serial 2 gives
  // 0x00020003.
  serial = serial % kLastSerial + 1;
  packages_[slot]->id = static_cast<uint32_t>(slot) | serial << kSerialShift;
  return *packages_[slot];
}

void ResourceManager::DiscardPackage(Entry& entry) { packages_.RemoveAt(entry.id & kSlotMask); }

bool ResourceManager::StepRequest(Entry& entry) {
  if (entry.state == PackageState::Queued && !entry.cancelled) {
    entry.state = PackageState::Loading;
    loader_ = MakePooled<PackageLoader>(ContainerAllocator::Default(), entry.package);
    return false;
  }
  // A request cancelled while queued arrives here without a loader and goes straight to the
  // discard.
  if (loader_) {
    if (!loader_->HasEnded()) return false;
    entry.state =
        loader_->Join() == PackageLoader::Outcome::Loaded ? PackageState::Loaded : PackageState::Failed;
    loader_.reset();
  }
  if (entry.cancelled) DiscardPackage(entry);
  return true;
}

void ResourceManager::FinishRunningRequest() {
  if (!loader_) return;
  // After this, Update finds the loader ended and removes the front request, which leaves loader_
  // null.
  loader_->Join();
  Update();
}

}  // namespace Tresk
