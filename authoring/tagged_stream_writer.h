#pragma once

#include <cstdint>
#include <string_view>

#include "authoring/byte_writer.h"
#include "game/framework/data/tagged_stream.h"

namespace Authoring {

/// Writes a document in the format of the game's data files:
///
///   TaggedStreamWriter writer;
///   writer.Block(kCountTag, [&] { writer.WriteU16(count); });
///   const Bytes file = writer.Finish();
class TaggedStreamWriter : public ByteWriter {
 public:
  /// Starts with the header.
  explicit TaggedStreamWriter(int version = TaggedFormat::kCurrentVersion);

  void WriteBeginTag(std::uint8_t tag);
  void WriteEndTag(std::uint8_t tag);
  /// Puts whatever `writeContents` writes between the tag's two markers.
  template <class Function>
  void Block(std::uint8_t tag, Function writeContents) {
    WriteBeginTag(tag);
    writeContents();
    WriteEndTag(tag);
  }
  /// A text too long for the format is a fatal error.
  void WriteString(std::string_view text);

  /// Closes the document and gives up its bytes.
  Bytes Finish();
};

}  // namespace Authoring
