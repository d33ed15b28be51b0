#pragma once

namespace Host {

/// Call before the window system is shut down. The graphics driver never frees some of its global state,
/// which LeakSanitizer would take for lost once the driver has been unloaded. Does nothing without that
/// sanitizer.
void KeepDriversLoadedForLeakCheck();

}  // namespace Host
