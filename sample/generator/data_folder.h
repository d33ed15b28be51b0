#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Authoring {
class PackageWriter;
enum class Packing;
}  // namespace Authoring

namespace Sample {

/// The folder that the generator fills. Names are the game's own, with either slash. Failures are fatal.
class DataFolder {
 public:
  explicit DataFolder(std::string root) : root_(std::move(root)) {}

  /// Where a file goes, with its folders created.
  std::string PathOf(std::string_view name) const;
  void Write(std::string_view name, std::span<const std::uint8_t> contents) const;
  /// Also stops at a package whose entries would not load as they were meant.
  void Write(std::string_view name, const Authoring::PackageWriter& package,
             Authoring::Packing packing) const;

 private:
  std::string root_;
};

}  // namespace Sample
