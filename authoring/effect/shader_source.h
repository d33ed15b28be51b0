#pragma once

#include <cstdint>
#include <vector>

#include "authoring/package/graphics_sources.h"

namespace Authoring {

/// The package entry for a compiled effect. It lists every engine parameter that the effect declares.
ShaderSource MakeShaderSource(std::vector<uint8_t> effect);

/// `chosen`, followed by a property with the initial value of every other single bool, int, float or vec4 of
/// the effect that the engine does not set. A material that left one out would be drawn with its
/// predecessor's value.
Properties CompleteProperties(const ShaderSource& shader, Properties chosen);

}  // namespace Authoring
