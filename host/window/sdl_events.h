#pragma once

// Private to the host layer: how the window's event pump feeds the input layer.

union SDL_Event;

namespace Host {

using SdlEventListener = void (*)(const SDL_Event& event, void* user);

/// The listener sees every event that the window takes from SDL's queue. Null removes it.
void SetSdlEventListener(SdlEventListener listener, void* user);

}  // namespace Host
