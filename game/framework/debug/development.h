#pragma once

/// Whether the debug menu and the space bar's debug speed can be reached: the CMake option
/// ORVANE_DEVELOPMENT.
#ifdef ORVANE_DEVELOPMENT
inline constexpr bool kDevelopmentBuild = true;
#else
inline constexpr bool kDevelopmentBuild = false;
#endif
