/*
 * Keeps the single FileManager behind a pooled pointer that Init fills, Files dereferences and
 * Shutdown empties.
 */
#include "engine/io/io_globals.h"

#include "engine/core/memory/module_pools.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/io/file_manager.h"

namespace Tresk {
namespace {

PoolPtr<FileManager> fileManager;

}  // namespace

bool IOGlobals::Init(std::span<const std::string> archiveNames) {
  fileManager = MakePooled<FileManager>(Pools::io);
  // A failed start destroys the manager again, so the pointer alone gives the result.
  if (!fileManager->Init(archiveNames)) Shutdown();
  return fileManager != nullptr;
}

void IOGlobals::Shutdown() { fileManager.reset(); }

FileManager& IOGlobals::Files() { return *fileManager; }

}  // namespace Tresk
