#pragma once

#include <cstdint>

#include "engine/core/containers/array.h"
#include "engine/core/memory/pool_ptr.h"

namespace Tresk {

class Skeleton;

/// One bit for each bone of a skeleton.
class BoneMask {
 public:
  /// Every bit starts set.
  static PoolPtr<BoneMask> Create(const Skeleton& skeleton);
  explicit BoneMask(size_t bitCount);

  /// False beyond the last bit.
  bool Test(size_t bone) const { return bone < bitCount_ && (words_[bone / kWordBits] & BitOf(bone)) != 0; }
  void Set(size_t bone, bool on);
  void SetAll(bool on);

 private:
  static constexpr size_t kWordBits = 32;
  static constexpr uint32_t BitOf(size_t bone) { return uint32_t{1} << bone % kWordBits; }

  size_t bitCount_ = 0;
  Array<uint32_t> words_;
};

/// Lets a skeleton, a layer or an entry limit which bones are animated.
struct BoneSelection {
  bool Selects(size_t bone) const { return !maskEnabled || !mask || mask->Test(bone); }

  bool maskEnabled = false;
  const BoneMask* mask = nullptr;  ///< Owned by whoever sets it.
};

}  // namespace Tresk
