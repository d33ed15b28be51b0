#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "authoring/package/package_writer.h"
#include "engine/resource/resource_package.h"

namespace Testing {

/// Loads a package from memory, on the calling thread. Declare it after the engine and before whatever uses
/// its resources.
///   TestPackage package(PackageWriter().Add("walk", ClipSource{.duration = 2}));
///   Tresk::ClipHandle walk = package["walk"];
class TestPackage {
 public:
  TestPackage() = default;
  /// Fails the test unless the package loads.
  explicit TestPackage(const Authoring::PackageWriter& writer);

  /// Replaces the contents; false when the file is refused.
  bool Load(std::span<const std::uint8_t> file);
  void Unload() { package_.UnregisterResources(); }

  /// Null for a missing entry. Every kind of handle converts from the result.
  const Tresk::ResourceSlot* operator[](std::string_view name) const { return package_.FindData(name); }

 private:
  Tresk::ResourcePackage package_{"test.rcb"};
};

}  // namespace Testing
