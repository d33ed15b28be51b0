/*
 * Loads named numbers from a tagged file into a hash map and answers lookups by name, as single
 * floats, integers, vectors or colours. Load walks the nested blocks and hands each pair to
 * AddKey, which copies the key's text into one fixed buffer and maps a view of it to the value.
 * Every lookup, including the free functions that ask the running game's instance, ends in
 * GetFloat, which stops the program when a name is missing.
 */
#include "game/framework/data/config_script.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/core/text_format.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/data/tunables.h"
#include "game/framework/game.h"
#include "host/system/fatal_error.h"
#include "host/system/log.h"
#include "host/system/message.h"

using namespace ConfigFormat;

namespace {

constexpr size_t kPoolSize = 256 * Tresk::kKilobyte;
constexpr size_t kBucketCount = 513;
// Printed names are cut to 255 characters, which leaves a place for the zero byte.
constexpr size_t kNameSize = 256;
constexpr float kColourScale = 1.0f / 255.0f;

}  // namespace

/// Declares `name` and prints the enclosing function's format and arguments into it.
#define FORMAT_NAME(name, format)                        \
  char name[kNameSize];                                  \
  va_list arguments;                                     \
  va_start(arguments, format);                           \
  std::vsnprintf(name, sizeof(name), format, arguments); \
  va_end(arguments)

CConfigScript::CConfigScript()
    : pool_("CConfigScript", kPoolSize), keyBuffer_(pool_.Heap()), keys_(pool_, kBucketCount) {
  // Sized once to its full length, so that adding keys never moves the text that the map's views
  // point to.
  keyBuffer_.Resize(kKeyBufferSize);
}

bool CConfigScript::Load() {
  // The file's bytes come from the same pool as the keys, so the pool must have room for both
  // while loading.
  CTaggedStream stream(pool_);
  if (stream.OpenFile(kPath)) return Load(stream);
  // Drops the tunables of an earlier load, which the other overload does for itself.
  Reset();
  Host::Log("%s: the file is missing or empty.", kPath);
  return false;
}

bool CConfigScript::Load(CTaggedStream& stream) {
  Reset();
  bool good = stream.SerializeHeader() && stream.ReadBeginTag(kBodyTag) && stream.ReadBeginTag(kCountTag);
  // A count that is cut off reads as 0, and the end marker checked next then fails, so it cannot
  // pass for an empty list.
  const int count = good ? stream.ReadU16() : 0;
  good = good && stream.ReadEndTag(kCountTag) && stream.ReadBeginTag(kEntriesTag) &&
         ReadEntries(stream, count) && stream.ReadEndTag(kEntriesTag) && stream.ReadEndTag(kBodyTag);
  if (!good)
    Host::Log("%s: reading stopped at offset %zu, after %zu tunables.", kPath, stream.Position(),
              keys_.Size());
  else
    stream.ReadFooter(kPath);
  return good;
}

bool CConfigScript::ReadEntries(CTaggedStream& stream, int count) {
  bool allKept = true;
  for (int i = 0; i < count; ++i) {
    char key[kMaxKeyLength + 1];
    if (!stream.ReadBeginTag(kKeyTag) || !stream.ReadString(key) || !stream.ReadEndTag(kKeyTag)) return false;
    if (!stream.ReadBeginTag(kValueTag)) return false;
    const float value = stream.ReadF32();
    if (!stream.ReadEndTag(kValueTag)) return false;
    // A key that finds no room does not end the loop: later, shorter ones may still fit. The
    // result is false all the same, and so is Load's.
    allKept &= AddKey(key, value);
  }
  return allKept;
}

void CConfigScript::Reset() {
  keys_.Clear();
  keyBufferUsed_ = 0;
}

bool CConfigScript::AddKey(std::string_view key, float value) {
  // The 1 is for the zero byte. A key of 7 characters takes 8 bytes, so it still fits when 32760
  // of the 32768 are used, but not at 32761.
  if (keyBufferUsed_ + key.size() + 1 > kKeyBufferSize) {
    Host::Log("%s: no room is left for the tunable \"%s\".", kPath, std::string(key).c_str());
    return false;
  }
  char* stored = &keyBuffer_[keyBufferUsed_];
  stored[key.copy(stored, key.size())] = '\0';
  keyBufferUsed_ += key.size() + 1;
  // The key is stored in the case it came in, while GetFloat looks up lower case only, so callers
  // must pass lower-case keys. A repeated key still uses up its bytes in the buffer.
  keys_.Insert({stored, key.size()}, value);
  return true;
}

float CConfigScript::GetFloat(std::string_view name) const {
  char key[kNameSize];
  const std::string_view source = name.substr(0, kNameSize);
  std::ranges::transform(source, key, Tresk::ToLowerAscii);
  // The lowered copy has no zero byte, so the view must carry its length.
  const float* value = keys_.Find({key, source.size()});
  if (!value)
    Host::FatalError(Host::Message()
                         .AddQuoted(kPath)
                         .Add(" is damaged: the tunable ")
                         .AddQuoted(name)
                         .Add(" is missing from it."));
  return *value;
}

float CConfigScript::GetFloatF(const char* format, ...) const {
  FORMAT_NAME(name, format);
  return GetFloat(name);
}

Tresk::Color CConfigScript::GetColor(std::string_view name, float alpha) const {
  const auto component = [&](const char* suffix) {
    // GetFloat lowers the suffix together with the name. A stored 51 becomes 0.2 and 255 becomes
    // 1; alpha is passed through unscaled.
    return GetFloat(std::string(name) + suffix) * kColourScale;
  };
  return {component("_R"), component("_G"), component("_B"), alpha};
}

void CConfigScript::GetColors(const char* format, std::span<Tresk::Color> colors, int first,
                              float alpha) const {
  for (Tresk::Color& color : colors) {
    char name[kNameSize];
    // With `first` 1 and three colours, the numbers printed are 1, 2 and 3.
    Tresk::FormatString(name, format, first++);
    color = GetColor(name, alpha);
  }
}

float Tunable(const char* format, ...) {
  FORMAT_NAME(name, format);
  return Game::Config().GetFloat(name);
}

int TunableInt(const char* format, ...) {
  FORMAT_NAME(name, format);
  // 2.9 gives 2 and -2.9 gives -2.
  return Tresk::TruncateToInt(Game::Config().GetFloat(name));
}

Tresk::Vector3 TunableVector(const char* format, ...) {
  FORMAT_NAME(name, format);
  // The finished name goes in as an argument and not as the format, so a percent sign in it is not
  // expanded again.
  return {Tunable("%s_X", name), Tunable("%s_Y", name), Tunable("%s_Z", name)};
}

Tresk::Color TunableColor(const char* format, ...) {
  FORMAT_NAME(name, format);
  return Game::Config().GetColor(name);
}
