#pragma once

// Private to the host layer.

#include <cstdint>
#include <memory>

#include "host/input/input.h"

namespace Host {

std::unique_ptr<Input> CreateSdlInput(const InputOptions& options);

/// The scan code of the key that SDL gives this position; 0 for a key that has none.
uint8_t ScanCodeOfSdlKey(int sdlScancode);

}  // namespace Host
