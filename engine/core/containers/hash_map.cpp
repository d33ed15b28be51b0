#include "engine/core/containers/hash_map.h"

namespace Tresk {
namespace {

bool IsOddPrime(uint32_t odd) {
  for (uint32_t divisor = 3; divisor <= odd / divisor; divisor += 2) {
    if (odd % divisor == 0) return false;
  }
  return true;
}

}  // namespace

uint32_t BucketCountFor(size_t request) {
  auto count = static_cast<uint32_t>(request);
  if (count <= 3) return count > 0 ? count : 1;
  count |= 1;
  while (!IsOddPrime(count)) count += 2;
  return count;
}

}  // namespace Tresk
