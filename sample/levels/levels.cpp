#include "sample/generator/stages.h"

namespace Sample {

// TODO: the library and the levels.
void GenerateLevels(const DataFolder&) {}

}  // namespace Sample
