// Walls that are heaped up or grown: rock and hedge.

#include "sample/assets/scenery/mason.h"
#include "sample/assets/scenery/wall_skins.h"

namespace Sample {
namespace {

/// Spreads things of about that length evenly over a stretch, and gives their middles.
std::vector<float> Spread(float from, float to, float length) {
  // Rounds up from a remainder of 0.3: a stretch of 1 with length 0.45 gives 2.22 + 0.7, so two
  // things, at 0.25 and 0.75 of the way.
  const int count = std::max(1, static_cast<int>((to - from) / length + 0.7f));
  std::vector<float> places;
  for (int i = 0; i < count; ++i) places.push_back(Tresk::Lerp(from, to, (i + 0.5f) / count));
  return places;
}

class RockMason final : public Mason {
 public:
  using Mason::Mason;

  void Run(float from, float to, float height) override {
    // A darker core closes the gaps between the rocks. At 0.68 of the height it stays below them,
    // as they are given at least 0.78.
    AddCourse(Rocks(0.7f), from, to, {0.18f, 0}, {0.03f, 0.68f * height});
    // A short stretch gets a shorter rock, so that it does not stick out far: 0.4 gives 0.6
    // instead of 0.85.
    const float length = std::min(0.85f, 1.5f * (to - from));
    for (const float x : Spread(from, to, 0.45f)) {
      const Vector3 size{length, height * Between(0.78f, 1.05f), Between(0.58f, 0.72f)};
      Rocks(Between(0.84f, 1)).Rock({x, 0, Between(-0.04f, 0.04f)}, size, NextSeed());
      if (Between(0, 1) < 0.45f)
        AddBoulder({x + Between(-0.1f, 0.1f), 0, Between(0, 1) < 0.5f ? 0.27f : -0.27f}, 0.3f * height);
    }
  }

  void Pier(float at, float wallHeight, PierRole role) override {
    const bool gate = role == PierRole::Door || role == PierRole::Portal;
    const float height = wallHeight + (gate ? 0.2f : 0.1f);
    if (gate) {
      Rocks(0.9f).Box({at, 0, 0}, {2 * kPierReach, height, 0.66f}, 0.8f);
      Rocks(1).Wrap().Box({at, height, 0}, {0.56f, 0.1f, 0.64f}, 0.85f);
    } else {
      Rocks(1).Rock({at, 0, 0}, {0.85f, height, 0.85f}, NextSeed());
    }
    // The light stands on the cap, which is 0.1 thick: for a wall of 1.4 the pier ends at 1.6 and
    // the light starts at 1.7.
    if (role == PierRole::Portal)
      Part(kGlowing)
          .Paint(palette_.glow)
          .Lathe({at, height + 0.1f, 0}, {{0.07f, 0}, {0.13f, 0.14f}, {0, 0.38f}}, 5);
  }

  void Rubble(float at) override {
    for (const float z : {-0.2f, 0.02f, 0.22f}) AddBoulder({at + Between(-0.12f, 0.12f), 0, z}, 0.16f);
  }

 private:
  // Each call returns the same part with its paint set anew, so a shape must be added before the
  // next call.
  MeshBuilder& Rocks(float shade) { return Part(rock_).Wrap(kSkinPeriod).Paint(Shade(Color::White, shade)); }
  void AddBoulder(const Vector3& base, float height) {
    Rocks(Between(0.75f, 0.9f)).Rock(base, {0.36f, height * Between(0.7f, 1.2f), 0.3f}, NextSeed());
  }

  // Needs palette_, which the base class has set by the time this is initialised.
  const Surface rock_{.texture = RockSkin(palette_), .skin = "down"};
};

/// Guards see over a hedge and heroes walk close behind it, so it is half as high as other walls.
class HedgeMason final : public Mason {
 public:
  using Mason::Mason;

  // The bushes reach 0.44 to 0.54 of the nominal height, about 0.62 to 0.76 for 1.4, and hide the
  // core at 0.3.
  void Run(float from, float to, float height) override {
    AddCourse(Part({}).Paint(Shade(palette_.leaf, 0.6f)), from, to, {0.2f, 0}, {0.12f, 0.3f * height});
    const float radius = std::min(0.36f, 0.7f * (to - from));
    for (const float x : Spread(from, to, 0.38f))
      AddBush({x, 0, Between(-0.04f, 0.04f)}, radius, height * Between(0.44f, 0.54f));
  }

  void Pier(float at, float wallHeight, PierRole role) override {
    if (role != PierRole::Portal) return AddBush({at, 0, 0}, 0.42f, 0.62f * wallHeight);
    Part({}).Paint(palette_.stone).Box({at, 0, 0}, {2 * kPierReach, 0.25f, 0.56f}, 0.9f);
    // These heights are fixed, whatever wallHeight is: the post ends at 0.25 + 1.15 = 1.4, and the
    // light fills the gap up to the roof at 1.58.
    Part({})
        .Paint(palette_.wood)
        .Cylinder({at, 0.25f, 0}, kPierReach - 0.04f, 1.15f)
        .Paint(palette_.cloth)
        .Cone({at, 1.58f, 0}, 0.32f, 0.24f);
    Part(kGlowing).Paint(palette_.glow).Cylinder({at, 1.4f, 0}, 0.17f, 0.18f);
  }

  // Two fallen rails, each with one end on the ground and the other raised at random and drawn
  // towards the middle.
  void Rubble(float at) override {
    for (const float z : {-0.12f, 0.14f}) {
      Part({})
          .Paint(palette_.wood)
          .Beam({at - 0.4f, 0.07f, z}, {at + 0.4f, Between(0.07f, 0.2f), z * 0.6f}, 0.07f, 0.05f);
    }
  }

 private:
  void AddBush(const Vector3& base, float radius, float height) {
    const Color leaf = Lerp(Shade(palette_.leaf, 0.72f), palette_.leaf, Between(0, 1));
    // The egg reaches 0.58 of the height either way from here, so its top is at the full height
    // and its bottom 0.16 below the ground.
    const Vector3 centre = base + Vector3{0, 0.42f * height, 0};
    Part({}).Paint(leaf).Egg(centre, {radius, 0.58f * height, Between(0.3f, 0.35f)}, 7);
    if (Between(0, 1) > 0.3f) return;
    const Vector3 blossom = centre + Vector3{Between(-0.1f, 0.1f), 0.5f * height, Between(-0.15f, 0.15f)};
    Part({}).Paint(Between(0, 1) < 0.5f ? palette_.glow : Rgb(0xF4EEE0)).Ball(blossom, 0.055f, 4);
  }
};

}  // namespace

// The mason holds the palette by reference, so the palette must outlive it.
std::unique_ptr<Mason> MakeRockMason(const AssetRequest& request) {
  return std::make_unique<RockMason>(request);
}
std::unique_ptr<Mason> MakeHedgeMason(const AssetRequest& request) {
  return std::make_unique<HedgeMason>(request);
}

}  // namespace Sample
