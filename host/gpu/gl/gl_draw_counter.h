#pragma once

#include <epoxy/gl.h>

#include <array>

#include "host/gpu/gpu_types.h"

namespace Host {

/// Counts what draws cost with the driver's queries: the primitives generated always, and the shader runs
/// where the driver keeps pipeline statistics. Needs the context current from construction to destruction.
class GlDrawCounter {
 public:
  GlDrawCounter();
  ~GlDrawCounter();
  GlDrawCounter(const GlDrawCounter&) = delete;
  GlDrawCounter& operator=(const GlDrawCounter&) = delete;

  void Start();
  /// Waits for the draws since Start, and gives what they cost. Nothing when it was not started.
  DrawCost Stop();
  /// Between Start and Stop, called by every draw.
  void CountDraw() { draws_ += counting_ ? 1 : 0; }

 private:
  static constexpr size_t kQueryCount = 3;

  std::array<GLuint, kQueryCount> queries_{};
  size_t activeQueries_ = 0;
  uint64_t draws_ = 0;
  bool counting_ = false;
};

}  // namespace Host
