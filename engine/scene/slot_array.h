#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/containers/array.h"
#include "engine/scene/scene_types.h"

/// Arrays of pointers whose elements each remember their own index, so that removal needs no search.
namespace Tresk {

template <class Pointer, class Element>
Element* AddToSlots(Array<Pointer>& array, std::type_identity_t<Pointer> pointer, int Element::*slot) {
  Element& element = *pointer;
  element.*slot = static_cast<int>(array.PushBack(std::move(pointer)));
  return &element;
}

/// The last element takes the freed place. An index that does not name `element` removes nothing.
template <class Pointer, class Element>
Pointer RemoveFromSlots(Array<Pointer>& array, Element& element, int Element::*slot) {
  const int index = std::exchange(element.*slot, kNoSlot);
  const int size = static_cast<int>(array.Size());
  if (index == kNoSlot || index >= size || &*array[index] != &element) return nullptr;
  Pointer removed = array.SwapRemove(index);
  if (index < size - 1) (*array[index]).*slot = index;
  return removed;
}

}  // namespace Tresk
