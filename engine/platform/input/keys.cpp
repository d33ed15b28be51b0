#include "engine/platform/input/keys.h"

#include <iterator>

namespace Tresk {
namespace {

/// Keys up to NumpadPeriod are numbered by their scan codes; these follow, with the gaps closed.
constexpr uint8_t kLaterScanCodes[] = {
    86,  87,  88,  100, 101, 102, 112, 115, 121, 123, 125, 126, 141, 144, 145, 146, 147, 148, 149, 150, 151,
    153, 156, 157, 160, 161, 162, 164, 174, 176, 178, 179, 181, 183, 184, 197, 199, 200, 201, 203, 205, 207,
    208, 209, 210, 211, 219, 220, 221, 222, 223, 227, 229, 230, 231, 232, 233, 234, 235, 236, 237,
};
constexpr KeyIndex kFirstLaterKey = Key::NumpadPeriod + 1;
static_assert(kFirstLaterKey + std::size(kLaterScanCodes) == Key::MouseLeft);

}  // namespace

uint8_t ScanCodeOf(KeyIndex key) {
  if (key < kFirstLaterKey) return static_cast<uint8_t>(key);
  return key < Key::MouseLeft ? kLaterScanCodes[key - kFirstLaterKey] : 0;
}

}  // namespace Tresk
