/*
 * Builds a text bank from rows of keys and UTF-16 texts, and decodes UTF-8 into the units that
 * such rows hold. Rows are checked before anything is written, so the casts to 16-bit lengths
 * cannot cut a text short.
 */
#include "authoring/text_bank_writer.h"

#include <algorithm>

#include "engine/ui/text_entry.h"
#include "host/system/fatal_error.h"
#include "host/system/utf8.h"

namespace Authoring {
namespace {

constexpr int kContinuationBits = 6;
/// A text bank holds one UTF-16 unit a character, which takes at most three bytes of UTF-8.
constexpr size_t kLongestCharacter = 3;

// A key is stored with a terminator and no length, so a zero inside it would end it early.
bool FitsFormat(const TextRow& row) {
  return row.key.find('\0') == std::string::npos && row.columns.size() <= Tresk::TextEntry::kMaxColumns &&
         std::ranges::all_of(row.columns,
                             [](const std::u16string& text) { return text.size() <= UINT16_MAX; });
}

void WriteString(ByteWriter& writer, std::u16string_view text) {
  writer.WriteU16(static_cast<uint16_t>(text.size()));
  for (const char16_t unit : text) writer.WriteU16(unit);
}

}  // namespace

Bytes WriteTextBank(std::span<const TextRow> rows) {
  size_t columnCount = 0;
  // The column count stands ahead of the rows, so the widest row has to be found first.
  for (const TextRow& row : rows) {
    if (!FitsFormat(row)) Host::FatalError("Text row \"%s\" does not fit in a text bank.", row.key.c_str());
    columnCount = std::max(columnCount, row.columns.size());
  }

  ByteWriter writer;
  writer.WriteU32(static_cast<uint32_t>(rows.size()));
  writer.WriteU32(static_cast<uint32_t>(columnCount));
  for (const TextRow& row : rows) {
    writer.WriteTerminatedText(row.key);
    // A key can end at an odd position, and the 16-bit units after it are stored aligned.
    writer.Align(sizeof(char16_t));
    for (const std::u16string& text : row.columns) WriteString(writer, text);
    for (size_t i = row.columns.size(); i < columnCount; ++i) WriteString(writer, {});
  }
  return writer.Take();
}

std::u16string ToCodeUnits(std::string_view utf8) {
  std::u16string units;
  for (std::string_view rest = utf8; !rest.empty();) {
    const size_t length = Host::Utf8::CharacterLength(rest);
    if (length == 0 || length > kLongestCharacter) {
      Host::FatalError("The text \"%s\" is not UTF-8 up to U+FFFF.", std::string(utf8).c_str());
    }
    // The lead byte's bits below its length's marker, then six bits from each continuation byte.
    uint32_t code = static_cast<uint8_t>(rest.front()) & (length == 1 ? 0x7Fu : 0xFFu >> (length + 1));
    // For the two bytes C3 A9, the lead byte leaves 3; shifted by six that is 192, and the 41 from
    // A9 makes 233, which is U+00E9.
    for (const char byte : rest.substr(1, length - 1))
      code = code << kContinuationBits | (static_cast<uint8_t>(byte) & 0x3Fu);
    units.push_back(static_cast<char16_t>(code));
    rest.remove_prefix(length);
  }
  return units;
}

}  // namespace Authoring
