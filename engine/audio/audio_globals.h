#pragma once

#include <cstdint>

#include "host/audio/sound_system.h"

namespace Tresk {

struct Matrix34;
struct Vector3;

/// The audio module. Its operations do nothing while it is down, and any thread may call them.
struct AudioGlobals {
  /// The listener starts at rest at the origin, facing -z.
  static bool Init(uint32_t channelCount);
  static void Shutdown();
  static bool IsEnabled();

  /// Once per frame.
  static void Update();

  /// The listener faces along the transform's -z axis, with its y axis up.
  static void SetListener(const Matrix34& transform, const Vector3& velocity);
  /// As of the last update.
  static Host::AudioListener Listener();
};

}  // namespace Tresk
