/*
 * Reads settings text into a DisplayConfig and hands the result to the engine's parameters. Parse
 * cuts the text into lines and stores each known key as it comes, so the last of several equal
 * keys wins. Numbers are not checked against their ranges until ApplyTo, which has to run after
 * parsing.
 */
#include "engine/graphics/device/display_config.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/engine_params.h"
#include "engine/core/text_format.h"

namespace Tresk {
namespace {

constexpr size_t kLongestLine = 259;
constexpr int32_t kLargestSide = 16384;
constexpr int32_t kHighestMultisampleMode = 8;
constexpr int32_t kNoLimit = std::numeric_limits<int32_t>::max();

template <class T>
struct Key {
  std::string_view name;
  T DisplayConfig::*field = nullptr;
};

constexpr Key<bool> kFlags[] = {{"fullscreen", &DisplayConfig::fullscreen}, {"vsync", &DisplayConfig::vsync}};

constexpr Key<int32_t> kNumbers[] = {
    {"adapter", &DisplayConfig::adapter},
    {"width", &DisplayConfig::width},
    {"height", &DisplayConfig::height},
    {"refreshrate", &DisplayConfig::refreshRate},
    {"multisamplemode", &DisplayConfig::multisampleMode},
    {"multisamplequality", &DisplayConfig::multisampleQuality},
};

/// A line that is too long comes in pieces, each a line of its own.
std::string_view TakeLine(std::string_view& text) {
  // The line break is searched for within the length limit and consumed with the line, so text
  // that is not empty always shrinks and Parse ends. "vsync=0\r\n" takes 9 characters and yields
  // 7; 300 characters without a break yield 259, then 41.
  const size_t end = text.substr(0, kLongestLine).find('\n');
  std::string_view line = text.substr(0, end == std::string_view::npos ? kLongestLine : end + 1);
  text.remove_prefix(line.size());
  while (line.ends_with('\n') || line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// Reads digits up to the first other character: "1280x720" gives 1280, and text without a number
// gives 0. Clamping before the cast keeps huge values from wrapping.
int32_t LeadingNumber(const std::string& text) {
  return static_cast<int32_t>(
      std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), -kNoLimit, kNoLimit));
}

void ReadLine(std::string_view line, DisplayConfig& config) {
  // The last '=' splits the line, so a value can never contain one.
  const size_t split = line.rfind('=');
  if (line.starts_with('#') || split == std::string_view::npos) return;

  const std::string_view name = line.substr(0, split);
  const std::string value(line.substr(split + 1));
  for (const auto& key : kFlags) {
    // Only exactly "1" switches a flag on; "true" or "1 " switches it off.
    if (EqualsIgnoringCase(key.name, name)) config.*key.field = value == "1";
  }
  for (const auto& key : kNumbers) {
    if (EqualsIgnoringCase(key.name, name)) config.*key.field = LeadingNumber(value);
  }
}

}  // namespace

void DisplayConfig::Parse(std::string_view text) {
  while (!text.empty()) ReadLine(TakeLine(text), *this);
}

void DisplayConfig::ApplyTo(EngineParams& params) const {
  // An outlier is replaced, not clamped: a width of 0 or 20000 becomes 1280, not 1 or 16384.
  const auto within = [this](int32_t DisplayConfig::*field, int32_t lowest, int32_t highest) {
    return this->*field >= lowest && this->*field <= highest ? this->*field : DisplayConfig{}.*field;
  };
  params.adapter = within(&DisplayConfig::adapter, -1, kNoLimit);
  params.vsync = vsync;
  params.windowed = !fullscreen;
  params.fullscreenWidth = within(&DisplayConfig::width, 1, kLargestSide);
  params.fullscreenHeight = within(&DisplayConfig::height, 1, kLargestSide);
  params.refreshRate = within(&DisplayConfig::refreshRate, 0, kNoLimit);
  const int32_t samples = within(&DisplayConfig::multisampleMode, 0, kHighestMultisampleMode);
  // One sample per pixel is no multisampling, so 1 is passed on as 0.
  params.multisampleType = samples > 1 ? samples : 0;
  params.multisampleQuality = within(&DisplayConfig::multisampleQuality, 0, kNoLimit);
}

}  // namespace Tresk
