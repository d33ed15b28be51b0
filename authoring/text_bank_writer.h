#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/byte_writer.h"

namespace Authoring {

struct TextRow {
  std::string key;
  std::vector<std::u16string> columns;
};

/// The bytes of a text bank (docs/formats/text_banks.md), with as many columns as its widest row; the other
/// rows are filled up with empty texts. What the format cannot hold is a fatal error.
Bytes WriteTextBank(std::span<const TextRow> rows);

/// Decodes UTF-8. Fonts have one glyph for a unit, so a character beyond U+FFFF is a fatal error, as is a
/// malformed one.
std::u16string ToCodeUnits(std::string_view utf8);

}  // namespace Authoring
