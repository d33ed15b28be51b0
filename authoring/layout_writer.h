#pragma once

#include "authoring/byte_writer.h"
#include "game/interface/gui/layout_format.h"

namespace Authoring {

/// The bytes of a layout file (docs/formats/layouts.md). What the format cannot hold is a fatal error.
Bytes WriteLayout(const LayoutDescription& layout);

}  // namespace Authoring
