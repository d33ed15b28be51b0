/*
 * Interns the fixed list of engine names into handles that share its order, and later releases
 * them.
 */
#include "engine/core/names/well_known_names.h"

namespace Tresk {

void RegisterWellKnownNames() {
  for (size_t i = 0; i < std::size(kWellKnownTexts); ++i)
    WellKnownName::handles_[i].Intern(kWellKnownTexts[i]);
}

void ReleaseWellKnownNames() {
  for (StaticInternedString& handle : WellKnownName::handles_) handle.Release();
}

}  // namespace Tresk
