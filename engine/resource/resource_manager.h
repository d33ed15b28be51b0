#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/containers/sparse_array.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

class PackageLoader;

/// A slot index in the low half and a serial number, never 0, in the high half.
using PackageId = uint32_t;
inline constexpr PackageId kNoPackage = 0;

enum class PackageState : uint32_t {
  None,  ///< No package has the id.
  Queued,
  Loading,
  Cancelling,  ///< Released while loading; it goes when its thread has ended.
  Failed,
  Loaded,
};

/// Both run from 0 to 1.
struct PackageProgress {
  float read = 0;
  float registration = 0;
};

/// Keeps the packages that were asked for, and loads them one at a time on a background thread, in the order
/// of the requests. Main thread only. An id that names no package gives null or None, or has no effect.
class ResourceManager {
 public:
  static constexpr size_t kMaxRequests = 64;

  static bool CreateInstance();
  static void DestroyInstance();
  /// Exists between those two.
  static ResourceManager& Instance();

  ResourceManager();
  ~ResourceManager();

  /// Queues a load. kNoPackage when kMaxRequests are already waiting. The tag is the caller's own.
  PackageId LoadPackageAsync(std::string_view name, uint32_t tag = 0);
  /// Finishes the running load, then loads this package ahead of the queue. kNoPackage when it fails.
  PackageId LoadPackageSync(std::string_view name, uint32_t tag = 0);
  /// Takes the oldest request one step further, without waiting. Called once per frame.
  void Update();
  /// Whether any load is queued or running.
  bool HasRequests() const { return !requests_.Empty(); }

  PackageState GetPackageState(PackageId id, PackageProgress* progress = nullptr) const;
  uint32_t GetPackageTag(PackageId id) const;

  /// Null unless the package is loaded and has the entry. Every kind of handle converts from the result:
  ///   MeshHandle mesh = manager.FindResource(id, "mesh/hero");
  const ResourceSlot* FindResource(PackageId id, std::string_view name) const;
  FontHandle FindDebugFont(PackageId id) const { return FindResource(id, "font/debugfont"); }

  /// Gives up a package in any state. A loaded or failed one goes at once, a queued one when its turn comes,
  /// a loading one when its thread has ended.
  void ReleasePackage(PackageId id);
  void UnloadPackage(PackageId id) { ReleasePackage(id); }

  /// Ends the running load and unloads every package.
  void Shutdown();

 private:
  struct Entry;

  Entry* Find(PackageId id) const;
  Entry& NewPackage(std::string_view name, uint32_t tag);
  void DiscardPackage(Entry& entry);
  /// Whether the request has ended; the entry may be gone by then.
  bool StepRequest(Entry& entry);
  void FinishRunningRequest();

  SparseArray<PoolPtr<Entry>> packages_;
  Array<Entry*> requests_;  ///< Oldest first.
  /// Serves the oldest request or a synchronous load; null while neither runs.
  PoolPtr<PackageLoader> loader_;
};

}  // namespace Tresk
