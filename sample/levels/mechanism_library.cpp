#include "sample/levels/library.h"

namespace Sample {

// TODO: the mechanisms' flags and footprints.
LibraryRules MechanismLibraryRules() { return {}; }

}  // namespace Sample
