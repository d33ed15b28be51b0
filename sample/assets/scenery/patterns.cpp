/*
 * Computes noise and tilings from hashed lattice cells. Cell indices are wrapped before they reach
 * Noise, so opposite edges of the texture draw the same values. Bricks and Cobbles also give the
 * distance to the joint, which a caller can turn into a soft edge with Step.
 */
#include "sample/assets/scenery/patterns.h"

#include <algorithm>
#include <array>

namespace Sample {
namespace {

using namespace Tresk;

// The remainder of a negative value is negative, so count is added: -1 of 5 gives 4.
int Wrapped(int value, int count) { return (value % count + count) % count; }
float Ease(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float Step(float value, float edge, float softness) {
  return Ease(Saturate((value - edge) / (2 * softness) + 0.5f));
}

float Swells(Vector2 uv, int across, int down, int seed) {
  const Vector2 at{uv.x * across, uv.y * down};
  const int x = FloorToInt(at.x), y = FloorToInt(at.y);
  const auto knot = [&](int dx, int dy) {
    return Noise(Wrapped(x + dx, across), Wrapped(y + dy, down), seed);
  };
  const float t = Ease(at.x - x);
  return Lerp(Lerp(knot(0, 0), knot(1, 0), t), Lerp(knot(0, 1), knot(1, 1), t), Ease(at.y - y));
}

Piece Bricks(Vector2 uv, int across, int down, float aspect, float stagger) {
  const float y = uv.y * down;
  const int row = FloorToInt(y);
  const float x = uv.x * across + (row % 2 == 0 ? stagger : 0);
  const int column = FloorToInt(x);
  const float inset = std::min((0.5f - AbsF(x - column - 0.5f)) * aspect, 0.5f - AbsF(y - row - 0.5f));
  // A shifted row ends in column `across`, which wraps to 0, so both halves of a split brick share
  // one chance.
  return {Noise(Wrapped(column, across), row, across), inset, column, row};
}

Piece Cobbles(Vector2 uv, int across) {
  const Vector2 at = uv * static_cast<float>(across);
  std::array<std::pair<float, float>, 9> stones;
  for (int i = 0; i < 9; ++i) {
    const int x = FloorToInt(at.x) + i % 3 - 1, y = FloorToInt(at.y) + i / 3 - 1;
    const auto chance = [&](int seed) { return Noise(Wrapped(x, across), Wrapped(y, across), seed); };
    stones[i] = {Distance(at, Vector2{x + 0.2f + 0.6f * chance(1), y + 0.2f + 0.6f * chance(2)}), chance(3)};
  }
  std::partial_sort(stones.begin(), stones.begin() + 3, stones.end());
  // Nearness to two joints at once counts double, which rounds the corners.
  const float first = stones[1].first - stones[0].first, second = stones[2].first - stones[0].first;
  // Far from a corner this is about first / 2, the distance to the joint. With both at 0.4 it is
  // 0.14 instead of 0.2. The small term avoids 0 / 0 where three stones meet.
  return {stones[0].second, first * second / (Length(Vector2{first, second}) + 1e-6f) / 2};
}

}  // namespace Sample
