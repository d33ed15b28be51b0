/*
 * Writes nested tagged blocks, each between a begin and an end marker; the constructor opens the
 * document's own block, and Finish, which has to come last, closes it.
 */
#include "authoring/tagged_stream_writer.h"

#include "host/system/fatal_error.h"

namespace Authoring {

using namespace TaggedFormat;

TaggedStreamWriter::TaggedStreamWriter(int version) {
  WriteBeginTag(kDocumentTag);
  Block(kVersionTag, [&] { WriteU16(static_cast<std::uint16_t>(version)); });
}

void TaggedStreamWriter::WriteBeginTag(std::uint8_t tag) { WriteBytes({{kBeginMark, tag, kMarkerTrailer}}); }

void TaggedStreamWriter::WriteEndTag(std::uint8_t tag) { WriteBytes({{kEndMark, tag, kMarkerTrailer}}); }

void TaggedStreamWriter::WriteString(std::string_view text) {
  // The stored length is one more than the text's, so 65,534 characters are the most that 16 bits
  // allow.
  if (text.size() >= UINT16_MAX)
    Host::FatalError("A text of %zu characters is too long to store.", text.size());
  WriteU16(static_cast<std::uint16_t>(text.size() + 1));
  WriteTerminatedText(text);
}

Bytes TaggedStreamWriter::Finish() {
  WriteEndTag(kDocumentTag);
  return Take();
}

}  // namespace Authoring
