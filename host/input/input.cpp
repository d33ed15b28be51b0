/*
 * Picks the input devices by the backend selected at the moment of the call.
 */
#include "host/input/input.h"

#include "host/input/scripted_input.h"
#include "host/input/sdl_input.h"
#include "host/system/backend.h"

namespace Host {

std::unique_ptr<Input> Input::Create(const InputOptions& options) {
  if (IsHeadless()) return std::make_unique<ScriptedInput>(options);
  return CreateSdlInput(options);
}

}  // namespace Host
