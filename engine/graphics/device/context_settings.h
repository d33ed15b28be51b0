#pragma once

#include <cstdint>

#include "host/gpu/gpu_types.h"

namespace Tresk {

using DepthFunc = Host::Compare;
using Host::AlphaTest;
using Host::BlendFactor;
using Host::BlendMode;
using Host::CullMode;

enum class SlotState : uint8_t { InUse, Free };

/// A preset of render states.
struct ContextSettings {
  SlotState slotState = SlotState::InUse;  ///< Free also marks an invalid record.
  DepthFunc depthFunc = DepthFunc::Always;
  bool depthWrite = false;
  bool colorWrite = false;
  CullMode cullMode = CullMode::None;
  AlphaTest alphaTest = AlphaTest::Off;
  float alphaRef = 0;  ///< 0 to 1.
  bool alphaWrite = false;
  BlendMode blendMode = BlendMode::Off;
  BlendFactor srcBlend = BlendFactor::Zero;
  BlendFactor dstBlend = BlendFactor::Zero;

  bool operator==(const ContextSettings&) const = default;
};

/// The render states of the seven draw buckets, by bucket number.
enum class BlendPreset : uint32_t { DepthOnly, Opaque, CutOut, Alpha, Additive, Multiplicative, Custom };

}  // namespace Tresk
