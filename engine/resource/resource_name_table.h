#pragma once

#include "engine/core/containers/hash_map.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

/// The slots of a package by entry name. Of two entries of one name it holds the first.
using ResourceNameTable = NameMap<const ResourceSlot*>;

}  // namespace Tresk
