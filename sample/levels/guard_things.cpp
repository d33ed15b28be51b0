#include "sample/levels/level_builder.h"

namespace Sample {

// TODO: the kinds of guards.
ThingKinds GuardKinds() { return {}; }

}  // namespace Sample
