/*
 * Fills fixed slots without allocating, and makes an entry together with its slots in one pool
 * block.
 */
#include "engine/ui/text_entry.h"

#include <algorithm>
#include <memory>

namespace Tresk {
namespace {

template <class Char>
void Fill(std::span<char16_t> slots, std::basic_string_view<Char> text) {
  for (size_t i = 0; i < slots.size(); ++i) {
    // Where char is signed, a plain conversion would turn the byte 0xFF into 0xFFFF, which is the
    // empty slot.
    slots[i] = i < text.size() ? static_cast<std::make_unsigned_t<Char>>(text[i]) : TextString::kEmptySlot;
  }
}

char16_t Digit(uint32_t value) { return static_cast<char16_t>(u'0' + value); }

}  // namespace

void TextString::SetUnits(std::u16string_view text) { Fill(units, text); }

void TextString::SetAscii(std::string_view text) { Fill(units, text); }

void TextString::SetNumber2(uint32_t value) {
  // 147 gives `47`; 105 gives an empty slot and `5`.
  const uint32_t tens = value / 10 % 10;
  const char16_t digits[] = {tens != 0 ? Digit(tens) : kEmptySlot, Digit(value % 10)};
  SetUnits({digits, std::size(digits)});
}

// first() requires a count within the span, so a larger one is clamped.
void TextString::Truncate(size_t slotCount) { units = units.first(std::min(slotCount, units.size())); }

PoolPtr<TextEntry> TextEntry::Create(ContainerAllocator& pool, size_t slotCount) {
  // The slots follow the entry in its own block, and so are freed with it.
  void* block = pool.AllocateOrStop(sizeof(TextEntry) + slotCount * sizeof(char16_t));
  PoolPtr<TextEntry> entry(std::construct_at(static_cast<TextEntry*>(block)), PoolDeleter<TextEntry>(pool));
  entry->columnCount = 1;
  entry->columns[0].units = {reinterpret_cast<char16_t*>(entry.get() + 1), slotCount};
  // Writes every slot, so no reader sees what the block held before.
  entry->columns[0].SetUnits({});
  return entry;
}

}  // namespace Tresk
