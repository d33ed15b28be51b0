#pragma once

#include "authoring/package/package_writer.h"
#include "tests/engine/resource/raw_package.h"

namespace Testing {

// The same resources, one of every type, made in two ways that share no code.
RawPackage EveryTypeByHand();
Authoring::PackageWriter EveryTypeByWriter();

}  // namespace Testing
