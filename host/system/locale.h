#pragma once

#include <string>

namespace Host {

/// The two-letter code of the user's preferred language ("fr"); empty when none is set, and when headless.
std::string PreferredLanguage();

}  // namespace Host
