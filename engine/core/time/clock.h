#pragma once

#include "engine/core/containers/intrusive_tree.h"
#include "engine/core/memory/pool_ptr.h"

namespace Tresk {

/// A node of the clock tree: each tick it advances by its parent's step times its own speed. Main thread
/// only.
class Clock : public IntrusiveTree<Clock> {
 public:
  /// A new first child of `parent`, or of the root clock when that is null. The caller owns it.
  static PoolPtr<Clock> CreateChild(Clock* parent = nullptr);

  /// Children that outlive their parent are left outside the tree, standing still.
  ~Clock();

  /// Takes a step of `seconds`, or none when stopped, and passes it down to every descendant.
  void Advance(float seconds);

  float delta = 0.0f;  ///< Seconds of the last tick.
  float speed = 1.0f;
  double previousTime = 0.0;
  double time = 0.0;  ///< Seconds: the sum of its steps.
  bool running = true;

 private:
  void Step(float seconds);
};

}  // namespace Tresk
