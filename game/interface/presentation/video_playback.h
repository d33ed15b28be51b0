#pragma once

#include <string_view>

inline constexpr int kNoSubtitles = -1;

/// Plays a video in a frame loop of its own, with the subtitles of that cut-scene, until it ends or is
/// skipped. It leaves the screen black, even when the file cannot be played: the caller releases
/// FadeRequester::Flow.
void PlayVideoWithSubtitles(std::string_view path, bool skippable, int subtitles = kNoSubtitles);
