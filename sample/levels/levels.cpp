/*
 * Writes the object library and then one compiled file for each level source; the levels refer to
 * objects by their index in that same library.
 */
#include "game/world/library/library_object_ref.h"
#include "sample/generator/stages.h"
#include "sample/levels/level_compiler.h"
#include "sample/levels/library.h"

namespace Sample {

void GenerateLevels(const DataFolder& data) {
  data.Write(CLibraryObjectRef::kPath, Authoring::WriteLibrary(Library()));
  for (const std::string& file : LevelSourceFiles()) {
    const CompiledLevel level = CompileLevel(ReadSource(file), LevelNumberOf(file));
    data.Write(level.path, level.bytes);
  }
}

}  // namespace Sample
