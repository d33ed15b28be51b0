/*
 * Stores a light's cell, colour, height and radius in the level data, and shows them as a
 * translucent sphere where markers are wanted. The fields hold the truth and the sphere merely
 * follows: loading, moving and creating the visuals each place it anew. Without a sphere, those
 * steps still work on the fields alone.
 */
#include "game/world/elements/light_source.h"

#include "engine/scene/scene_node.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/resources/assets.h"
#include "game/framework/view/spawn.h"
#include "game/world/level/editing.h"
#include "game/world/visuals/common_game_object.h"

using LevelFormat::LightSource::kBlockTag;

namespace {

// A radius of 3 gives a scale of 3 * 40 = 120.
constexpr float kSphereScalePerUnit = 40;
constexpr float kSphereAlpha = 0.5f;

}  // namespace

// The sphere lives in the scene and would outlast this object if it were not despawned here.
CLightSource::~CLightSource() { CLightSource::ReleaseVisuals(); }

bool CLightSource::Load(CTaggedStream& stream) {
  const bool ok = stream.ReadBlock(kBlockTag, [&] {
    // Values in braces are read from left to right, so x comes before z, as Save writes them.
    cell = {stream.ReadI32(), stream.ReadI32()};
    for (float* value : {&colour.r, &colour.g, &colour.b, &height, &radius}) *value = stream.ReadF32();
  });
  // Done even after a failed read, which may have changed some of the fields already.
  PlaceSphere();
  return ok;
}

void CLightSource::Save(CTaggedStream& stream) const {
  stream.WriteBlock(kBlockTag, [&] {
    stream.WriteI32(cell.x);
    stream.WriteI32(cell.z);
    for (const float value : {colour.r, colour.g, colour.b, height, radius}) stream.WriteF32(value);
  });
}

void CLightSource::ApplyViewMode(ViewMode mode) {
  if (sphere_) sphere_->SetShown(IsShownForEditing(mode, LevelViewFlag::LightSources));
}

void CLightSource::MoveBy(int dx, int dz, bool) {
  cell = cell + GridCell{dx, dz};
  PlaceSphere();
}

std::optional<float> CLightSource::RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) {
  // A hidden sphere cannot be picked.
  return sphere_ && sphere_->IsShown() ? sphere_->RayTest(origin, direction) : std::nullopt;
}

void CLightSource::CreateVisuals() {
  if (!sphere_ && HasMarkers()) sphere_ = SpawnGameObject(Asset::kHelperSphere);
  PlaceSphere();
  // Set on each call, so calling this again also refreshes the colour of an existing sphere. The
  // alpha is fixed, whatever the light's own is.
  if (sphere_) sphere_->SetColorScale({colour.r, colour.g, colour.b, kSphereAlpha});
}

// The pointer is cleared as it is handed over, so a second release, such as the destructor's,
// cannot despawn the same sphere twice.
void CLightSource::ReleaseVisuals() { DespawnSceneObject(std::exchange(sphere_, nullptr)); }

void CLightSource::PlaceSphere() {
  if (!sphere_) return;
  sphere_->node->SetLocalTransform(
      {.position = Position(), .scale = Tresk::Vector3::One * (radius * kSphereScalePerUnit)});
}
