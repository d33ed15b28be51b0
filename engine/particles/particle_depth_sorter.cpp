/*
 * Orders particle pointers by depth. Each float depth becomes an integer key; a list already in
 * order is left alone, and otherwise four stable passes sort it by one byte at a time, lowest
 * first, so that each pass keeps the order the earlier ones made among equal bytes.
 */
#include "engine/particles/particle_depth_sorter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

#include "engine/particles/particle.h"

namespace Tresk {
namespace {

/// An integer that orders as the float does.
uint32_t SortKey(float depth) {
  constexpr uint32_t kSignBit = 0x80000000;
  const auto bits = std::bit_cast<uint32_t>(depth + 0.0f);  // The sum turns -0 into 0.
  // Negative floats have larger bits the further they lie below zero, so inverting reverses them.
  // -1 (0xBF800000) becomes 0x407FFFFF, below 0 at 0x80000000 and 1 at 0xBF800000.
  return bits & kSignBit ? ~bits : bits | kSignBit;
}

}  // namespace

void ParticleDepthSorter::Sort(std::span<Particle*> particles, const Vector3& direction) {
  items_.Clear();
  items_.Reserve(particles.size());
  for (Particle* particle : particles)
    items_.PushBack({SortKey(Dot(particle->position, direction)), particle});
  if (std::ranges::is_sorted(items_, {}, &Item::key)) return;

  scratch_.Resize(items_.Size());
  for (const int shift : {0, 8, 16, 24}) SortByByte(shift);
  std::ranges::transform(items_, particles.begin(), &Item::particle);
}

void ParticleDepthSorter::SortByByte(int shift) {
  const auto digit = [shift](const Item& item) { return item.key >> shift & 0xFF; };
  std::array<uint32_t, 256> starts{};
  for (const Item& item : items_) ++starts[digit(item)];
  // Turns the counts into the first slot of each digit: 2, 0, 3 become 0, 2, 2.
  std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0u);
  for (const Item& item : items_) scratch_[starts[digit(item)]++] = item;
  items_.Swap(scratch_);
}

}  // namespace Tresk
