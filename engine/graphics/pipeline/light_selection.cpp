/*
 * Chooses at most one plain and one shadow-casting light as the best for an object, and smooths
 * the change when the choice shifts. UpdateLightSlots finds the candidates, then drops lights that
 * are gone, marks those still best and moves running fades on. Only after that does it place the
 * remaining candidates and write the effective records. The slots carry this state between calls,
 * and each call takes a whole clock delta off a running fade, so a second call in a frame would
 * speed it up.
 */
#include "engine/graphics/pipeline/light_selection.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <span>

#include "engine/core/time/time_globals.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/scene.h"

namespace Tresk {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kHalfFadeSeconds = kFadeSeconds / 2;

/// The best light of one category for one object.
struct LightCandidate {
  LightObject* light = nullptr;
  float weight = 0;
  float distance = 0;
};
using Candidates = std::array<LightCandidate, kMaxLightsPerDraw>;

bool CastsShadow(const LightObject& light) { return (light.lightFlags & LightShadow) != 0; }
Vector3 PositionOf(const LightObject& light) { return light.node->GetWorldTransform().position; }
Vector3 AxisOf(const LightObject& light) { return light.node->GetWorldMatrix().Column(2); }
Color BrightnessOf(const LightObject& light) { return light.color * light.intensity; }
Vector4 WithW(const Vector3& v, float w) { return {v.x, v.y, v.z, w}; }

bool LightsKind(const LightObject& light, ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Static: return (light.lightFlags & LightStatic) != 0;
    case ObjectKind::GameObject: return (light.lightFlags & LightGameObjects) != 0;
    case ObjectKind::Particle: return (light.lightFlags & LightParticles) != 0;
    default: return true;
  }
}

bool MayLight(const LightObject& light, const SceneObject& object) {
  if (object.HasFlag(ObjectSkipMarkedLights) && (light.lightFlags & LightMarked)) return false;
  return !light.excludedObjects.Contains(&object) && light.node && (light.lightFlags & LightEnabled) &&
         LightsKind(light, object.kind);
}

/// The weight is 0 for a light that does not reach the bounds.
LightCandidate Weigh(LightObject& light, const Sphere& bounds) {
  if (light.lightType == LightType::Directional) return {&light, 1, FLT_MAX};

  const float distance = Distance(PositionOf(light), bounds.center);
  if (distance > light.decayRadius + bounds.radius) return {};
  if (light.attenuation != LightAttenuation::Falloff) return {&light, 1, distance};
  if (light.decayRadius <= 0) return {};

  // The distance is counted in decay radii. At x = 0.5 the weight is 1 / 3.695, about 0.27, and at
  // x = 1 about 0.08. x can exceed 1, because the object's own radius adds to the reach.
  const float x = distance / light.decayRadius;
  return {&light, 1 / (13.0f * x * x - 1.15f * x + 1.02f), distance};
}

bool Beats(const LightCandidate& challenger, const LightCandidate& holder, const SceneObject& object) {
  // A heavier light wins, and of two equal ones the nearer. A light that the object lists takes
  // the place of any holder found before it, whatever their weights.
  return !holder.light || challenger.weight > holder.weight ||
         (challenger.weight == holder.weight && challenger.distance < holder.distance) ||
         object.IsLightListed(*challenger.light);
}

Candidates FindCandidates(const SceneObject& object, const Sphere& bounds) {
  Candidates best;
  for (const PoolPtr<SceneObject>& entry : object.scene->objects[ObjectKind::Light]) {
    auto& light = static_cast<LightObject&>(*entry);
    if (!MayLight(light, object)) continue;
    const LightCandidate candidate = Weigh(light, bounds);
    LightCandidate& holder = best[CastsShadow(light) ? kShadowLightSlot : kPlainLightSlot];
    // A weight of 0 may come without a light, which the last test in Beats would dereference.
    if (candidate.weight != 0 && Beats(candidate, holder, object)) holder = candidate;
  }
  return best;
}

void ForgetIfGone(HeldLight& held, const Scene& scene) {
  // The held pointer may dangle, so it is compared with what the scene finds under the id before
  // it is followed to the node.
  if (held.light && (scene.FindLight(held.id) != held.light || !held.light->node)) held = {};
}

void MakeCurrent(LightSelection& slot, LightObject& light) {
  slot.current = {&light, light.id};
  slot.incoming = {};
  // Type and shadow flag change only here, so during a fade the record keeps those of the outgoing
  // light.
  slot.effective.type = static_cast<int32_t>(light.lightType);
  slot.effective.shadow = CastsShadow(light);
}

void AdvanceTransition(LightSelection& slot) {
  LightObject* incoming = slot.incoming.light;
  if (!incoming) return;
  slot.fadeTimer -= TimeGlobals::Root().delta;
  // If the current light has vanished, the incoming one takes over at once, whatever the timer
  // says.
  if (slot.fadeTimer <= 0 || !slot.current.light) MakeCurrent(slot, *incoming);
}

/// Gives a light to the first of `slots` that is empty, or else fades it into the first whose light has lost
/// its place. The last of them is the slot of the light's own category.
void Place(LightObject& light, std::span<LightSelection> slots) {
  if (slots.back().incoming.light == &light) return;

  auto slot = std::ranges::find_if(slots, [](const LightSelection& s) { return !s.current.light; });
  if (slot != slots.end()) {
    MakeCurrent(*slot, light);
  } else {
    slot =
        std::ranges::find_if(slots, [](const LightSelection& s) { return !s.incoming.light && !s.claimed; });
    if (slot == slots.end()) return;
    slot->incoming = {&light, light.id};
  }
  slot->fadeTimer = kFadeSeconds;
  slot->claimed = true;
}

void Show(LightRecord& record, const LightObject& light, float strength) {
  record.position = WithW(PositionOf(light), 1);
  record.color = BrightnessOf(light) * strength;
  record.radius = light.decayRadius * strength;
  record.attenuation =
      light.lightType == LightType::Directional ? 0 : static_cast<int32_t>(light.attenuation);
}

// Type and attenuation are discrete and cannot be blended, so lights that differ in them are shown
// one after the other instead.
bool CanCrossFade(const LightObject& from, const LightObject& to) {
  return from.lightType == LightType::Point && to.lightType == LightType::Point &&
         from.attenuation == to.attenuation;
}

/// `t` is the share of `from`. The light swings round the object, so that it does not flare in passing.
void CrossFade(LightRecord& record, const LightObject& from, const LightObject& to, float t,
               const Vector3& origin) {
  const float u = 1 - t;
  record.color = BrightnessOf(from) * t + BrightnessOf(to) * u;
  record.radius = from.decayRadius * t + to.decayRadius * u;
  record.attenuation = static_cast<int32_t>(from.attenuation);

  // The blended position alone would come too near the origin, so its offset is stretched to the
  // blended distance. With the origin at zero, lights at (4, 0, 0) and (0, 0, 2) and t = 0.5, the
  // offset (2, 0, 1) of length 2.24 is stretched to 3, giving about (2.68, 0, 1.34).
  const Vector3 offset = PositionOf(from) * t + PositionOf(to) * u - origin;
  const float length = Length(offset);
  // Lights on opposite sides can cancel out and leave no direction to stretch along. The record
  // then keeps its last position.
  if (length == 0) return;
  const float distance = Distance(PositionOf(from), origin) * t + Distance(PositionOf(to), origin) * u;
  record.position = WithW(origin + offset * distance / length, 1);
}

void UpdateDirection(LightRecord& record, const LightObject& light) {
  const auto type = static_cast<LightType>(record.type);
  if (type == LightType::Directional) {
    record.direction = WithW(AxisOf(light), 1);
  } else if (type == LightType::Spot) {
    // The fourth component is the cosine of half the cone angle: 60 degrees gives cos 30, about
    // 0.87.
    record.direction = WithW(AxisOf(light), CosF(light.spotAngle * 0.5f * DegToRad));
  }
}

void UpdateEffectiveLight(LightSelection& slot, const Vector3& origin) {
  const LightObject& current = *slot.current.light;
  const LightObject* incoming = slot.incoming.light;
  if (!incoming) {
    Show(slot.effective, current, 1);
  } else if (CanCrossFade(current, *incoming)) {
    CrossFade(slot.effective, current, *incoming, slot.fadeTimer / kFadeSeconds, origin);
  } else if (slot.fadeTimer >= kHalfFadeSeconds) {
    // The outgoing light dims during the first half: with 0.1875 seconds left, its strength is
    // 0.0625 / 0.125 = 0.5.
    Show(slot.effective, current, (slot.fadeTimer - kHalfFadeSeconds) / kHalfFadeSeconds);
  } else {
    Show(slot.effective, *incoming, 1 - 2 * slot.fadeTimer);
  }
  UpdateDirection(slot.effective, current);
}

}  // namespace

LightRecord DescribeLight(const LightObject& light) {
  return {
      .position = WithW(PositionOf(light), 1),
      .direction = WithW(AxisOf(light), 0),
      .color = light.color,
      .type = static_cast<int32_t>(light.lightType),
      .shadow = CastsShadow(light),
      .radius = light.decayRadius,
      .attenuation = static_cast<int32_t>(light.attenuation),
  };
}

void UpdateLightSlots(LightSlots& slots, const SceneObject& object, const Sphere& bounds,
                      const Vector3& origin) {
  Candidates unplaced = FindCandidates(object, bounds);
  for (size_t i = 0; i < slots.size(); ++i) {
    LightSelection& slot = slots[i];
    ForgetIfGone(slot.incoming, *object.scene);
    ForgetIfGone(slot.current, *object.scene);
    slot.claimed = slot.current.light && slot.current.light == unplaced[i].light;
    if (slot.claimed) unplaced[i] = {};
    AdvanceTransition(slot);
  }

  // A shadow light may borrow the slot before its own.
  for (size_t i = 0; i < slots.size(); ++i) {
    // The loop above must have finished, since a shadow light looks at the claims of both slots.
    // The plain light is placed first, so that it gets slot 0 before a shadow light can borrow it.
    if (unplaced[i].light) Place(*unplaced[i].light, std::span(slots).first(i + 1));
  }

  for (LightSelection& slot : slots) {
    // A light that is no longer the best and has no successor is dropped at once, without a fade.
    if (!slot.incoming.light && !slot.claimed) slot.current = {};
    if (slot.current.light) UpdateEffectiveLight(slot, origin);
  }
}

}  // namespace Tresk
