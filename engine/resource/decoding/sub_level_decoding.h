#pragma once

#include "engine/resource/decoding/record_reader.h"
#include "engine/resource/records/sub_level_resource.h"

namespace Tresk {

/// The record of a sub-level entry, or the one inside a level. The entry name is left empty.
SubLevelResource DecodeSubLevel(RecordReader& record);

}  // namespace Tresk
