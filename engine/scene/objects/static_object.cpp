/*
 * Places a mesh in the scene with its light map, technique choice and looping material animation.
 * SetMesh() builds the instance and then adjusts its materials; SetPropertyClip() binds a clip's
 * tracks to them and starts a clock, which UpdatePropertyAnimation() reads to apply the bound
 * tracks. Drawing is passed on to the shared mesh code. Tracks refer to materials of the present
 * instance, so a clip has to be set after the mesh it animates.
 */
#include "engine/scene/objects/static_object.h"

#include <cmath>
#include <string>

#include "engine/animation/property_tracks.h"
#include "engine/core/properties/property_list.h"
#include "engine/graphics/device/texture.h"
#include "engine/resource/records/animation_clip.h"
#include "engine/scene/scene.h"

namespace Tresk {

StaticObject::StaticObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance)
    : SceneObject(ObjectKind::Static, record, owningScene, instance) {
  // Without a record the object is fogged, has no mesh and keeps its other options off.
  SetFlag(ObjectOption10, !record || record->fogEnabled);
  if (!record) return;
  // The mesh comes before the clip, because tracks can bind only to materials that exist.
  SetMesh(record->mesh, record->overrideSet);
  SetPropertyClip(record->propertyClip);
  SetFlag(ObjectOption8, record->castShadows);
  SetFlag(ObjectOption9, record->receiveShadows);
  SetFlag(ObjectSkipMarkedLights, record->skipMarkedLights);
}

void StaticObject::SetMesh(MeshHandle mesh, MeshHandle overrideSet) {
  if (Shows(mesh)) return;
  // animatedMaterials_ points into the old instance, so the animation is dropped before that
  // instance is replaced.
  if (meshInstance) SetPropertyClip(nullptr);
  if (!mesh) {
    ReplaceInstance(nullptr);
  } else if (overrideSet) {
    ReplaceInstance(RenderMeshInstance::CreateWithOverrides(mesh, overrideSet));
  } else {
    ReplaceInstance(RenderMeshInstance::Create(mesh));
  }
  // The light map and techniques are set on the instance's materials, so a new instance needs both
  // again. With a null instance neither step finds a material to visit.
  ApplyLightMap();
  if (overrideSet) UseVertexColorTechniques();
}

// A technique missing from the effect leaves the effect's selection as it is, so the object is still drawn.
void StaticObject::UseVertexColorTechniques() {
  ForEachMaterial([](const SubMeshInstance&, RenderMaterial& material) {
    const std::string_view technique = material.technique.Text();
    if (technique.find("_VC") != std::string_view::npos) return;
    material.SetTechnique(InternedString(std::string(technique) + "_VC"));
  });
}

void StaticObject::ApplyLightMap() {
  TTexture* lightMap = definition ? static_cast<const Definition*>(definition)->lightMap.Get() : nullptr;
  const InternedString texture("light_map");
  const InternedString enabled("_usflag_light_map_enabled");
  ForEachMaterial([&](const SubMeshInstance&, RenderMaterial& material) {
    // A material takes part only if it has both the texture and its switch; others are left as
    // they are.
    if (!material.HasProperty(texture) || !material.HasProperty(enabled)) return;
    if (lightMap) material.SetProperty(texture, PropertyType::ResourceTexture, lightMap);
    // Also written when there is no light map, so the switch is then set to false and the texture
    // is left alone.
    material.Set(enabled, lightMap != nullptr);
  });
}

void StaticObject::SetPropertyClip(ClipHandle clip) {
  // The old bindings go first, since boundTracks_ holds pointers to tracks inside the old clip.
  boundTracks_.ClearAndShrink();
  animatedMaterials_.Clear();
  propertyClock_.reset();
  propertyClip_ = clip;
  // Without a mesh the clip is still remembered, but no track is bound and the update returns at
  // once.
  if (!clip || !meshInstance) return;
  propertyClock_ = Clock::CreateChild(scene->clock.get());
  boundTracks_.Reserve(clip->floatTracks.size() + clip->vector4Tracks.size());
  for (const PropertyTrack& track : clip->floatTracks) BindTrack(track);
  for (const PropertyTrack& track : clip->vector4Tracks) BindTrack(track);
}

void StaticObject::BindTrack(const PropertyTrack& track) {
  // Null when no material has the track's name; then no address below matches and the track is
  // left unbound.
  const ReflectionObject* named = targets.Find(track.targetName);
  ForEachMaterial([&](const SubMeshInstance& subMesh, const RenderMaterial& material) {
    if (&material != named || !material.HasProperty(track.propertyName)) return;
    // Whichever of its materials a track names, it animates the sub-mesh's first.
    RenderMaterial* animated = subMesh.materials.First();
    if (!animated->HasProperty(track.propertyName)) return;
    animated->EnsureOverrides();
    boundTracks_.PushBack(&track);
    // Stored under the name the track uses, not the material's own. A track for "mesh_0_1_2" is
    // thus found by that name but changes the material listed as "mesh_0_1_0".
    animatedMaterials_.Add(track.targetName.Text(), *animated);
  });
}

void StaticObject::UpdatePropertyAnimation() {
  // A bound track also means that the clip and the clock are set, so both can be dereferenced
  // below.
  if (boundTracks_.Empty()) return;
  const float duration = propertyClip_->duration;
  // Wraps the clock into the clip: at time 5 a clip of duration 2 is sampled at 1. A duration of
  // zero is sampled at 0 and never reaches fmod.
  const float time = duration > 0 ? std::fmod(static_cast<float>(propertyClock_->time), duration) : 0;
  for (const PropertyTrack* track : boundTracks_) ApplyPropertyTrack(*track, time, true, animatedMaterials_);
}

bool StaticObject::GetBoundingSphere(Sphere& sphere) {
  if (!node || !meshInstance) return false;
  sphere.center = TransformPoint(node->GetWorldMatrix(), meshInstance->boundingSphere.center);
  // Uses the largest scale component so that uneven scaling stays covered: radius 2 under scale
  // (1, 3, 1) gives 6.
  sphere.radius = meshInstance->boundingSphere.radius * MaxComponent(node->GetWorldTransform().scale);
  return true;
}

bool StaticObject::GetBoundingBox(BoundingBox& box) {
  if (!node || !meshInstance) return false;
  box = TransformBox(node->GetWorldMatrix(), {meshInstance->depthPoint, meshInstance->boxHalfExtents});
  return true;
}

void StaticObject::CollectRenderOperations(RenderPipeline& pipeline, RenderView&,
                                           Array<RenderOperation*>& list) {
  CollectRenderOperation(*this, pipeline, list);
}

void StaticObject::ReleaseRenderOperations(RenderPipeline&, RenderView&) { ReleaseRenderOperation(); }

void StaticObject::CollectShadowOperations(RenderPipeline& pipeline, RenderView&,
                                           Array<RenderOperation*>& list, int variant) {
  CollectShadowOperation(*this, pipeline, list, variant);
}

void StaticObject::ReleaseShadowOperations(RenderPipeline&, RenderView&, int) {
  // Gives back the operations of both variants, whichever one is passed.
  ReleaseShadowOperationPair();
}

}  // namespace Tresk
