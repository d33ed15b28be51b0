#include "sample/generator/stages.h"

namespace Sample {

// TODO: layouts and texts.
void GenerateInterface(const DataFolder&) {}

}  // namespace Sample
