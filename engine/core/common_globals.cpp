#include "engine/core/common_globals.h"

#include <utility>

#include "engine/core/memory/module_pools.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/core/names/string_table.h"
#include "engine/core/names/well_known_names.h"

namespace Tresk {
namespace {

// Held bare, so that a process that exits with the engine up still has it while its static handles are
// destroyed.
StringTable* nameTable = nullptr;

}  // namespace

bool CommonGlobals::Init(size_t nameTableBuckets, size_t nameTableEntries) {
  nameTable =
      MakePooled<StringTable>(Pools::common, Pools::common, nameTableBuckets, nameTableEntries).release();
  RegisterWellKnownNames();
  return true;
}

void CommonGlobals::Shutdown() {
  if (!nameTable) return;
  ReleaseWellKnownNames();
  PoolDeleter<StringTable>{Pools::common}(std::exchange(nameTable, nullptr));
}

StringTable* CommonGlobals::Names() { return nameTable; }

}  // namespace Tresk
