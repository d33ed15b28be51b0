#include "sample/levels/level_builder.h"

namespace Sample {

// TODO: the kinds of mechanisms.
ThingKinds MechanismKinds() { return {}; }

}  // namespace Sample
