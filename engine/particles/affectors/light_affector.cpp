/*
 * Runs a point light through attack, lit and decay, and removes it at the end. SetEnabled starts a
 * phase and creates the light, Apply advances the phase, and TurnOff destroys both the light and
 * its node. They are looked up again by name and id at each use, so the steps that find nothing
 * simply skip their work.
 */
#include "engine/particles/affectors/light_affector.h"

#include "engine/core/properties/property_list.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node_names.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/objects/particle_object.h"
#include "engine/scene/scene.h"

namespace Tresk {

ParticleAffectorLight::ParticleAffectorLight(ParticleLayer& owner) : ParticleAffector(owner) {
  enabled = false;
}

// Reaches the scene through the owning layer, so the layer, its system and its object must still
// exist here.
ParticleAffectorLight::~ParticleAffectorLight() { TurnOff(); }

const PropertyTable& ParticleAffectorLight::Properties() const {
  static constexpr PropertyBinding kBindings[] = {
      Bind<&ParticleAffectorLight::position_>("position"),
      Bind<&ParticleAffectorLight::color_>("color"),
      Bind<&ParticleAffectorLight::radius_>("radius"),
      Bind<&ParticleAffectorLight::attackLength_>("attack_length"),
      Bind<&ParticleAffectorLight::decayLength_>("decay_length"),
  };
  static const PropertyTable table{kBindings, &ParticleAffector::Properties()};
  return table;
}

void ParticleAffectorLight::SetProperties(const PropertyList& list) {
  // Put back afterwards, because switching on has to go through SetEnabled, which also creates the
  // light and starts the attack.
  const bool wasEnabled = enabled;
  ParticleAffector::SetProperties(list);
  enabled = wasEnabled;
  if (list.Find("position"_name)) PlaceNode();
}

void ParticleAffectorLight::OnPropertySet(NameView property) {
  LightObject* light = FindLight();
  if (light && property == "color"_name) light->color = color_;
}

void ParticleAffectorLight::SetEnabled(bool on) {
  if (on == enabled) return;
  stateTime_ = 0;
  state_ = on ? State::Attack : State::Decay;
  // Leaves `enabled` set for the decay; TurnOff clears it.
  if (!on) return;
  CreateLight();
  enabled = true;
}

void ParticleAffectorLight::Reset() {
  ParticleAffector::Reset();
  TurnOff();
}

void ParticleAffectorLight::Apply(ParticleList, ParticleKind, float dt) {
  if (state_ == State::Attack) Attack(dt);
  if (state_ == State::Decay) Decay(dt);
}

void ParticleAffectorLight::Attack(float dt) {
  stateTime_ += dt;
  PlaceNode();
  // A length of zero or less goes straight to Lit, and the division below is then not evaluated.
  // With a length of 2 and a radius of 5, the reach after half a second is 1.25.
  if (stateTime_ > attackLength_ || attackLength_ <= 0) state_ = State::Lit;
  SetReach(state_ == State::Lit ? radius_ : 1 / attackLength_ * stateTime_ * radius_);
}

void ParticleAffectorLight::Decay(float dt) {
  stateTime_ += dt;
  // Returns at once, since no light is left to resize. Otherwise, with a length of 2 and a radius
  // of 5, half a second leaves a reach of 3.75.
  if (stateTime_ > decayLength_ || decayLength_ <= 0) return TurnOff();
  SetReach(radius_ - 1 / decayLength_ * stateTime_ * radius_);
}

Scene& ParticleAffectorLight::OwningScene() const { return *owner_layer->system->owner->scene; }

SceneNode* ParticleAffectorLight::FindNode() const {
  return nodeName_ ? OwningScene().FindNode(nodeName_.Text()) : nullptr;
}

LightObject* ParticleAffectorLight::FindLight() const {
  LightObject* light = lightId_ ? OwningScene().FindLight(*lightId_) : nullptr;
  // A light that is no longer flagged alive counts as gone, even if the scene still finds it.
  return light && light->HasFlag(ObjectAlive) ? light : nullptr;
}

void ParticleAffectorLight::CreateLight() {
  Scene& scene = OwningScene();
  SceneNode* node = FindNode();
  if (!node) node = scene.CreateNode(MakeUniqueNodeName("affector_light_"));
  // Must come before PlaceNode, which finds the node by this name.
  nodeName_ = node->name;
  PlaceNode();

  LightObject* light = FindLight();
  if (!light) {
    light = static_cast<LightObject*>(scene.CreateObjectOfKind(ObjectKind::Light));
    // The node stays behind without a light until TurnOff removes it.
    if (!light) return;
    lightId_ = light->id;
    if (light->HasFlag(ObjectCallOnCreate)) light->OnCreate();
  }
  light->decayRadius = radius_;
  light->color = color_;
  light->lightType = LightType::Point;
  light->attenuation = LightAttenuation::Falloff;
  light->intensity = 1;
  light->BindNode(node);
}

void ParticleAffectorLight::PlaceNode() {
  SceneNode* node = FindNode();
  if (!node) return;
  const ParticleSystem& system = *owner_layer->system;
  node->SetInheritTransform(true);
  // The parent decides what position_ is relative to: the particle object in local space, the
  // scene root otherwise.
  node->AttachTo(system.localSpace ? system.owner->node : OwningScene().root.get());
  node->SetLocalTransform({position_});
}

void ParticleAffectorLight::SetReach(float reach) {
  if (LightObject* light = FindLight()) light->Set("decay_radius"_name, reach);
}

void ParticleAffectorLight::TurnOff() {
  state_ = State::Off;
  enabled = false;
  if (SceneNode* node = FindNode()) OwningScene().DestroyNode(node);
  if (LightObject* light = FindLight()) {
    if (light->HasFlag(ObjectCallOnDestroy)) light->OnDestroy();
    OwningScene().DestroyObject(light);
  }
  // Cleared last, because the lookups above depend on them. A second call then finds nothing to
  // destroy.
  nodeName_.Release();
  lightId_.reset();
}

}  // namespace Tresk
