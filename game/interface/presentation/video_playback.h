#pragma once

#include <string_view>

inline constexpr int kNoSubtitles = -1;

// TODO: play the video in a loop of its own, with the subtitles of that cut-scene.
inline void PlayVideoWithSubtitles(std::string_view /*path*/, bool /*skippable*/,
                                   int /*subtitles*/ = kNoSubtitles) {}
