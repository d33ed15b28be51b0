/*
 * Writes named float settings as a tagged document: a body block with the count first and then a
 * key and a value block for each setting. All names are checked before the writer is created, and
 * the entries keep the order they are given in.
 */
#include "authoring/tunables_writer.h"

#include <algorithm>

#include "authoring/tagged_stream_writer.h"
#include "engine/core/text_format.h"
#include "game/framework/data/config_script.h"
#include "host/system/fatal_error.h"

namespace Authoring {
namespace {

using namespace ConfigFormat;

// Each name costs its length plus one, and equal names are counted each time. "Speed" and "Jump"
// together use 6 + 5 = 11. Lower-casing replaces letters one for one, so the lengths checked here
// also hold for the stored keys.
void CheckThatNamesFit(std::span<const TunableValue> tunables) {
  size_t used = 0;
  for (const TunableValue& tunable : tunables) {
    used += tunable.name.size() + 1;
    if (tunable.name.size() > kMaxKeyLength)
      Host::FatalError("The tunable's name \"%s\" is too long.", tunable.name.c_str());
    if (used > kKeyBufferSize)
      Host::FatalError("The game has no room left for the tunable \"%s\".", tunable.name.c_str());
  }
}

void WriteEntry(TaggedStreamWriter& writer, const TunableValue& tunable) {
  std::string key = tunable.name;
  std::ranges::transform(key, key.begin(), Tresk::ToLowerAscii);
  writer.Block(kKeyTag, [&] { writer.WriteString(key); });
  writer.Block(kValueTag, [&] { writer.WriteF32(tunable.value); });
}

}  // namespace

Bytes WriteTunables(std::span<const TunableValue> tunables) {
  CheckThatNamesFit(tunables);
  TaggedStreamWriter writer;
  writer.Block(kBodyTag, [&] {
    writer.Block(kCountTag, [&] { writer.WriteU16(static_cast<std::uint16_t>(tunables.size())); });
    writer.Block(kEntriesTag, [&] {
      for (const TunableValue& tunable : tunables) WriteEntry(writer, tunable);
    });
  });
  return writer.Finish();
}

}  // namespace Authoring
