#pragma once

#include "authoring/byte_writer.h"

namespace Authoring {

/// Compresses for Tresk::LzssDecoder. The result can be larger than the input.
Bytes EncodeLzss(std::span<const std::uint8_t> plain);

/// The compressed form when that is strictly smaller, else the input: equal sizes mean "stored plain" to
/// readers.
Bytes CompressIfSmaller(std::span<const std::uint8_t> plain);

}  // namespace Authoring
