#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resource/package_ledger.h"
#include "engine/resource/package_reader.h"
#include "engine/resource/resource_name_table.h"

namespace Tresk {

enum class RegistrationResult { Registered = 0, WrongRecordVersion = -3, Damaged = -4 };

/// The contents of one package file. One thread at a time may use it, but any may ask for its progress.
class ResourcePackage {
 public:
  explicit ResourcePackage(std::string_view fileName) : fileName_(fileName) {}

  /// Reads the file into memory. After a failure, which is logged, the package is empty.
  bool Read(PackageInput& input);
  /// Decodes and checks the entries that were read, and makes their objects. Every damaged entry is logged;
  /// if there is one, the package is empty afterwards.
  RegistrationResult RegisterResources();
  /// Empties the package, which ends the life of its handles. Destroying it does the same.
  void UnregisterResources();

  /// The slot of the first entry of that name, or null.
  const ResourceSlot* FindData(std::string_view name) const;

  const std::string& FileName() const { return fileName_; }
  float ReadProgress() const { return readProgress_; }
  float RegistrationProgress() const { return registrationProgress_; }

 private:
  RegistrationResult RegisterEntries();

  std::string fileName_;
  std::atomic<float> readProgress_ = 0;
  std::atomic<float> registrationProgress_ = 0;
  /// Only the table, which holds the entries' names, is kept after registration.
  PackageImage image_;
  std::optional<ResourceNameTable> names_;
  PackageLedger ledger_;
};

}  // namespace Tresk
