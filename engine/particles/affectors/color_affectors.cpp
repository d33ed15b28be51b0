/*
 * Recolours particles according to how much of their life has passed, taking age as total_life
 * minus life. The alpha affector computes its value afresh from the age in each step, while the
 * colour affector moves the present colour on by a share of the remaining gap. Both write through
 * Recolor, which hides the difference between meshes and sprites.
 */
#include "engine/particles/affectors/color_affectors.h"

#include <algorithm>

namespace Tresk {

namespace {

// A mesh takes its alpha a second time in colorScale, whose other components stay at 1 so that
// they do not tint it.
void Recolor(Particle& particle, ParticleKind kind, ParticleColor color) {
  if (kind == ParticleKind::Mesh) {
    particle.color = color;
    AsMesh(particle).colorScale = {1, 1, 1, ParticleColor::ToFloat(color.a)};
  } else {
    AsSpriteQuad(particle).SetAllColors(color);
  }
}

/// A ramp without length is already at its end.
float Ramp(float from, float to, float length, float time) {
  // From 0 to 1 over a length of 2, a time of 0.5 gives 0.25.
  return length > 0 ? static_cast<float>(double{(to - from) / length} * time + from) : to;
}

}  // namespace

const PropertyTable& ParticleAffectorAlphaModificator::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorAlphaModificator::attackAlphaStart_>("attack_alpha_start"),
      Bind<&ParticleAffectorAlphaModificator::attackAlphaEnd_>("attack_alpha_end"),
      Bind<&ParticleAffectorAlphaModificator::attackLength_>("attack_length"),
      Bind<&ParticleAffectorAlphaModificator::sustainAlpha_>("sustain_alpha"),
      Bind<&ParticleAffectorAlphaModificator::decayAlphaStart_>("decay_alpha_start"),
      Bind<&ParticleAffectorAlphaModificator::decayAlphaEnd_>("decay_alpha_end"),
      Bind<&ParticleAffectorAlphaModificator::decayLength_>("decay_length"),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorAlphaModificator::Apply(ParticleList particles, ParticleKind kind, float) {
  for (Particle* particle : particles) {
    Recolor(*particle, kind, particle->color.WithAlpha(ParticleColor::ToByte(AlphaOf(*particle))));
  }
}

// With a life of 4 and both lengths at 0.25, the attack runs to age 1 and the decay starts at age
// 3. The attack is tested first, so it wins where the two overlap. With both lengths at 0.5 they
// meet in the middle and the sustain value is not used.
float ParticleAffectorAlphaModificator::AlphaOf(const Particle& particle) const {
  const float total = particle.total_life;
  const float age = total - particle.life;
  const float attackEnd = total * attackLength_;
  const auto decayStart = static_cast<float>(total - double{decayLength_} * total);
  if (age <= attackEnd) return Ramp(attackAlphaStart_, attackAlphaEnd_, attackEnd, age);
  if (age < decayStart) return sustainAlpha_;
  return Ramp(decayAlphaStart_, decayAlphaEnd_, total - decayStart, age - decayStart);
}

const PropertyTable& ParticleAffectorColorAttractor::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorColorAttractor::color_>("color"),
      Bind<&ParticleAffectorColorAttractor::affectsAlpha_>("affects_alpha"),
      Bind<&ParticleAffectorColorAttractor::start_>("start"),
      Bind<&ParticleAffectorColorAttractor::end_>("end"),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorColorAttractor::Apply(ParticleList particles, ParticleKind kind, float dt) {
  for (Particle* particle : particles) {
    const float total = particle->total_life;
    // Clamps the remaining life, which keeps the age between 0 and the total.
    const float age = total - std::min(std::max(particle->life, 0.0f), total);
    const float timeLeft = total * end_ - age;
    // The second test also guards the division below. A window that ends at or before its start
    // changes nothing.
    const bool inWindow = age >= total * start_ && timeLeft > 0;
    if (!inWindow) continue;

    // Closing dt / timeLeft of the gap gives a steady approach. With 1 second left and steps of
    // 0.1, the first closes a tenth of the gap and the next a ninth of the remaining nine tenths,
    // which is the same amount.
    const auto approach = [dt, rate = 1 / timeLeft](uint8_t component, float target) {
      const float value = ParticleColor::ToFloat(component);
      return ParticleColor::ToByte(value + (target - value) * rate * dt);
    };
    const auto [r, g, b, a] = particle->color;
    Recolor(*particle, kind,
            {approach(r, color_.r), approach(g, color_.g), approach(b, color_.b),
             affectsAlpha_ ? approach(a, color_.a) : a});
  }
}

}  // namespace Tresk
