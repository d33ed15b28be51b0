/*
 * Feeds a package's bytes from memory to the engine's package reader and registers its resources,
 * so that tests need no file.
 */
#include "tests/support/test_package.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/byte_reader.h"

namespace Testing {

namespace {

class MemoryInput final : public Tresk::PackageInput {
 public:
  explicit MemoryInput(std::span<const std::uint8_t> file) : file_(file) {}

  std::uint64_t Size() const override { return file_.Size(); }
  bool Read(std::span<std::uint8_t> destination) override {
    std::ranges::copy(file_.ReadBytes(destination.size()), destination.begin());
    return file_.Ok();
  }

 private:
  // Keeps the read position, so successive Reads continue through the file.
  Tresk::ByteReader file_;
};

}  // namespace

TestPackage::TestPackage(const Authoring::PackageWriter& writer) { EXPECT_TRUE(Load(writer.Build())); }

bool TestPackage::Load(std::span<const std::uint8_t> file) {
  MemoryInput input(file);
  // Resources are registered only after a successful read, and both must succeed.
  return package_.Read(input) && package_.RegisterResources() == Tresk::RegistrationResult::Registered;
}

}  // namespace Testing
