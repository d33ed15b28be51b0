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

/// What a node list does with a node, after the first, whose parent is not an earlier node of the list:
/// itself, a later one, or an index out of the list.
enum class BadParent {
  Refuse,    ///< The record fails.
  NoParent,  ///< The node has none: it stands at the top.
};

/// Gives the node at `index` of its list the parent that `badParent` allows. The first node has none,
/// whatever is stored.
void SettleParent(const RecordReader& record, NodeDefinition& node, int32_t index, BadParent badParent);

/// A stored list of nodes `size` bytes long, each DecodeNode's fields and then what `decodeRest` reads, in
/// which a parent comes before its children.
template <class DecodeRest>
std::span<const NodeDefinition> DecodeNodeList(RecordReader& list, size_t size, BadParent badParent,
                                               DecodeRest decodeRest) {
  int32_t index = 0;
  return list.List(size, [&](RecordReader& record) {
    NodeDefinition node = DecodeNode(record);
    SettleParent(record, node, index++, badParent);
    decodeRest(record, node);
    return node;
  });
}

}  // namespace Tresk
