#pragma once

#include <span>

#include "engine/resource/decoding/record_reader.h"
#include "engine/resource/records/node_definition.h"
#include "engine/resource/records/object_description.h"

namespace Tresk {

/// Each of these reads the field that holds the offset, or for components the count and the offset.
std::span<const PropertyDefinition> DecodeProperties(RecordReader& record, PropertyOwner owner);
const ObjectDescription* DecodeObjectDescription(RecordReader& record);
std::span<const ComponentDescription> DecodeComponents(RecordReader& record);

/// The fields that bones and the nodes of sub-levels share. The parent index is not checked.
NodeDefinition DecodeNode(RecordReader& record);

}  // namespace Tresk
