/*
 * Translates stored vertex declarations into the host's layout, in which each shader input has one
 * slot. ToVertexLayout checks an element's type and stream, finds its slot through InputOf and
 * fills it from the type table. ElementOf serves vertices built at run time, giving the element
 * for an attribute without its final offset.
 */
#include "engine/graphics/geometry/vertex_format.h"

namespace Tresk {
namespace {

using Host::ComponentType;
using Host::VertexInput;

// How the host reads one element type: bytes taken, number of components, their format, and
// whether integers are scaled to the unit range.
struct TypeInfo {
  uint8_t size = 0;
  uint8_t components = 0;
  ComponentType component = ComponentType::Float;
  bool normalized = false;
};

/// By VertexElementType.
constexpr TypeInfo kTypes[] = {
    {4, 1, ComponentType::Float},          {8, 2, ComponentType::Float},
    {12, 3, ComponentType::Float},         {16, 4, ComponentType::Float},
    {4, 4, ComponentType::Bgra, true},     {4, 4, ComponentType::UByte},
    {4, 2, ComponentType::Short},          {8, 4, ComponentType::Short},
    {4, 4, ComponentType::UByte, true},    {4, 2, ComponentType::Short, true},
    {8, 4, ComponentType::Short, true},    {4, 2, ComponentType::UShort, true},
    {8, 4, ComponentType::UShort, true},   {4, 4, ComponentType::UPacked10},
    {4, 4, ComponentType::Packed10, true}, {4, 2, ComponentType::Half},
    {8, 4, ComponentType::Half},
};
// Catches a type added without a row, but not rows in the wrong order.
static_assert(std::size(kTypes) == static_cast<size_t>(VertexElementType::Unused));

// Maps a usage to `count` consecutive shader inputs, starting at `first`.
struct UsageInputs {
  VertexUsage usage = VertexUsage::Position;
  VertexInput first = VertexInput::Position;
  uint8_t count = 1;
};

// PointSize has no row, so elements with that usage reach no shader input.
constexpr UsageInputs kUsages[] = {
    {VertexUsage::Position, VertexInput::Position},
    {VertexUsage::Normal, VertexInput::Normal},
    {VertexUsage::Tangent, VertexInput::Tangent},
    {VertexUsage::Binormal, VertexInput::Binormal},
    {VertexUsage::BlendWeight, VertexInput::BlendWeight},
    {VertexUsage::BlendIndices, VertexInput::BlendIndices},
    {VertexUsage::Color, VertexInput::Color0, 2},
    {VertexUsage::TexCoord, VertexInput::TexCoord0, 8},
};

// Indexed by VertexAttribute, so the order must match it. Scalar shares its usage with Position,
// and PackedNormal with Normal; where a layout holds both of a pair, the one listed first feeds
// the input.
constexpr VertexElement kAttributeElements[kVertexAttributeCount] = {
    MakeVertexElement(0, VertexElementType::Float3, VertexUsage::Position),
    MakeVertexElement(0, VertexElementType::Float1, VertexUsage::Position),
    MakeVertexElement(0, VertexElementType::Float3, VertexUsage::Normal),
    MakeVertexElement(0, VertexElementType::UByte4, VertexUsage::Normal),
    MakeVertexElement(0, VertexElementType::Color, VertexUsage::Color),
    MakeVertexElement(0, VertexElementType::Float2, VertexUsage::TexCoord, 0),
    MakeVertexElement(0, VertexElementType::Float2, VertexUsage::TexCoord, 1),
    MakeVertexElement(0, VertexElementType::Float2, VertexUsage::TexCoord, 2),
};

// Adds the usage index to the first input, which relies on the host numbering them in sequence:
// TexCoord with index 3 gives TexCoord0 + 3. Index 8 is past the count of 8 and gives null.
std::optional<size_t> InputOf(const VertexElement& element) {
  for (const UsageInputs& inputs : kUsages) {
    if (inputs.usage == element.usage && element.usageIndex < inputs.count) {
      return static_cast<size_t>(inputs.first) + element.usageIndex;
    }
  }
  return std::nullopt;
}

}  // namespace

uint32_t VertexElementSize(VertexElementType type) {
  // The comparison also bounds the table lookup, since a stored code can be any byte value.
  return type < VertexElementType::Unused ? kTypes[static_cast<size_t>(type)].size : 0;
}

std::optional<Host::VertexLayout> ToVertexLayout(std::span<const VertexElement> elements) {
  Host::VertexLayout layout;
  for (const VertexElement& element : elements) {
    if (element.IsEnd()) break;
    // Comes before the usage is looked at, so a bad type or stream rejects the whole layout even
    // in an element that would be left out. It also keeps the lookup in kTypes within bounds.
    if (VertexElementSize(element.type) == 0 || element.stream >= Host::kVertexStreamCount)
      return std::nullopt;

    // Of two elements for one input, the first feeds it.
    const auto input = InputOf(element);
    // No row of kTypes has zero components, so zero marks a slot that is still free.
    if (!input || layout[*input].components != 0) continue;
    const TypeInfo& type = kTypes[static_cast<size_t>(element.type)];
    layout[*input] = {type.components, type.component, type.normalized, static_cast<uint8_t>(element.stream),
                      element.offset};
  }
  return layout;
}

VertexElement ElementOf(VertexAttribute attribute) {
  return kAttributeElements[static_cast<size_t>(attribute)];
}

}  // namespace Tresk
