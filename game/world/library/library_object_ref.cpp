/*
 * Fills the name and object tables from one tagged file. After the header, a single body block
 * holds the names and then the objects, and both go through `ReadTable`. Entries are appended as
 * they are read, so a failed load keeps those that came before the damage.
 */
#include "game/world/library/library_object_ref.h"

#include "game/framework/app/global_manager.h"
#include "game/framework/data/tagged_stream.h"
#include "game/world/library/library_format.h"
#include "host/system/log.h"

using namespace LibraryFormat;

namespace {

constexpr size_t kPoolSize = 512 * 1024;

/// Reads a block that holds a count, and then a block of that many entries.
template <class ReadEntry>
bool ReadTable(CTaggedStream& stream, uint8_t countTag, uint8_t entriesTag, ReadEntry readEntry) {
  uint32_t count = 0;
  // Checked before the entries are opened, so a damaged count cannot drive the loop beyond
  // kMaxTableSize; a count equal to it passes.
  if (!stream.ReadBlock(countTag, [&] { count = stream.ReadU32(); }) || count > kMaxTableSize) return false;
  return stream.ReadBlock(entriesTag, [&] {
    for (uint32_t i = 0; i < count; ++i) {
      if (!readEntry()) return false;
    }
    return true;
  });
}

}  // namespace

CLibraryObjectRef::CLibraryObjectRef() : pool_("CLibraryObjectRef", kPoolSize), names_(pool_) {}

void CLibraryObjectRef::Shutdown() {
  ClearObjects();
  ClearNames();
  initialised_ = false;
}

bool CLibraryObjectRef::Load() {
  CTaggedStream stream(Game::Hub().DataBufferPool());
  if (!stream.OpenFile(kPath)) {
    Host::Log("%s is missing or empty", kPath);
    return false;
  }
  const bool ok = Load(stream);
  Game::Hub().UpdatePoolStats();
  return ok;
}

bool CLibraryObjectRef::Load(CTaggedStream& stream) {
  const bool ok = stream.SerializeHeader() &&
                  stream.ReadBlock(kBodyTag, [&] { return ReadNames(stream) && ReadObjects(stream); });
  if (!ok)
    Host::Log("%s is damaged near offset %zu, after %zu objects", kPath, stream.Position(), objects_.Size());
  else
    stream.ReadFooter(kPath);
  return ok;
}

int CLibraryObjectRef::AddName(std::string_view name) {
  // A repeated name gets its first index, so the table can end up shorter than the file's count.
  const int index = FindName(name);
  return index >= 0 ? index : static_cast<int>(names_.PushBack(std::string(name)));
}

bool CLibraryObjectRef::ReadNames(CTaggedStream& stream) {
  return ReadTable(stream, kNameCountTag, kNamesTag, [&] {
    AddName(stream.ReadString());
    return stream.Ok();
  });
}

bool CLibraryObjectRef::ReadObjects(CTaggedStream& stream) {
  return ReadTable(stream, kObjectCountTag, kObjectsTag, [&] {
    CLibraryObject object;
    // The position that the object takes when pushed below, so `Object(index)` finds it again.
    // Loading twice without clearing continues the numbering.
    object.index = static_cast<uint32_t>(objects_.Size());
    if (!object.Read(stream, pool_)) return false;
    objects_.PushBack(std::move(object));
    return true;
  });
}
