#pragma once

#include "engine/particles/particle_emitter.h"

namespace Tresk {

/// An emitter of the given family whose particles are all born at its position.
template <class Family>
class ParticleEmitterPoint final : public Family {
 public:
  explicit ParticleEmitterPoint(ParticleLayer& owner) : Family(owner) {}
};

/// An emitter of the given family whose particles are born inside a box around its position.
template <class Family>
class ParticleEmitterBox final : public Family {
 public:
  explicit ParticleEmitterBox(ParticleLayer& owner) : Family(owner) {}

 private:
  const PropertyTable& Properties() const override {
    static constexpr PropertyBinding kBindings[] = {
        Bind<&ParticleEmitterBox::width_>("box_width"),
        Bind<&ParticleEmitterBox::height_>("box_height"),
        Bind<&ParticleEmitterBox::depth_>("box_depth"),
    };
    static const PropertyTable table{kBindings, &Family::Properties()};
    return table;
  }

  Vector3 DrawPosition() override {
    const Vector3& center = this->position_;
    return {this->DrawAround(center.x, width_), this->DrawAround(center.y, height_),
            this->DrawAround(center.z, depth_)};
  }

  float width_ = 1, height_ = 1, depth_ = 1;
};

}  // namespace Tresk
