#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/math/color.h"
#include "host/gpu/gpu_types.h"

namespace Testing {

/// The pixels of a frame. Alpha is not looked at.
class Picture {
 public:
  /// What the running engine's back buffer holds.
  static Picture Capture();
  explicit Picture(Host::Image image) : image_(std::move(image)) {}

  int Width() const { return image_.width; }
  int Height() const { return image_.height; }

  /// Counted from the top left corner.
  Tresk::Color At(int x, int y) const;
  /// For EXPECT_TRUE: each channel of the pixel lies within `tolerance` of the colour's.
  testing::AssertionResult Shows(int x, int y, const Tresk::Color& color, float tolerance = 0.012f) const;

  static constexpr uint64_t kHashStart = 0xCBF29CE484222325;
  /// Of the size and the colour channels, the same on every run: two pictures that differ anywhere hash
  /// apart but for a chance of one in 2^64. `start` takes the hash of the pictures before, to hash a series.
  uint64_t Hash(uint64_t start = kHashStart) const;

  bool SavePng(const std::string& path) const;
  /// Saves it for people to look at, as pictures/<name>.png in the build folder.
  void Keep(const std::string& name) const;

 private:
  Host::Image image_;
};

}  // namespace Testing
