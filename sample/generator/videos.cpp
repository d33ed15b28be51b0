#include "sample/generator/stages.h"

namespace Sample {

// TODO: the videos.
void GenerateVideos(const DataFolder&) {}

}  // namespace Sample
