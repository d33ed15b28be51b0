/*
 * Keeps one selection bit per bone in 32-bit words whose number is fixed at construction.
 */
#include "engine/animation/bone_mask.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/core/memory/module_pools.h"

namespace Tresk {

PoolPtr<BoneMask> BoneMask::Create(const Skeleton& skeleton) {
  return MakePooled<BoneMask>(Pools::animation, skeleton.boneCount);
}

BoneMask::BoneMask(size_t bitCount) : bitCount_(bitCount), words_(Pools::animation) {
  // Rounds up to whole words: 33 bones give (33 + 31) / 32 = 2.
  words_.Resize((bitCount + kWordBits - 1) / kWordBits);
  SetAll(true);
}

void BoneMask::Set(size_t bone, bool on) {
  if (bone >= bitCount_) return;
  uint32_t& word = words_[bone / kWordBits];
  word = on ? word | BitOf(bone) : word & ~BitOf(bone);
}

// Also fills the spare bits behind the last bone, which Test's range check hides.
void BoneMask::SetAll(bool on) { std::ranges::fill(words_, on ? ~uint32_t{0} : 0); }

}  // namespace Tresk
