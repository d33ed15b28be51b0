// The members of Scene that play its sequences.

#include "engine/animation/key_tracks.h"
#include "engine/animation/pose.h"
#include "engine/animation/property_tracks.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/property_targets.h"
#include "engine/scene/scene.h"

namespace Tresk {
namespace {

// Yields null for an unknown id, an object of another kind, or a mesh without a skeleton. The cast
// relies on the kind having been tested first.
Skeleton* FindSkeleton(const Scene& scene, uint64_t objectId) {
  SceneObject* object = scene.FindObject(objectId);
  if (!object || object->kind != ObjectKind::GameObject) return nullptr;
  RenderMeshInstance* mesh = static_cast<GameObject*>(object)->MeshInstance();
  return mesh ? mesh->skeleton.get() : nullptr;
}

/// A sequence also reaches a game object's materials, which have no map of their own.
const PropertyTargets* SequenceTargetsOf(const SceneObject& object) {
  if (object.kind == ObjectKind::GameObject) return static_cast<const GameObject&>(object).MaterialTargets();
  return object.GetPropertyTargets();
}

/// Each search starts at the bone found last, so tracks that are listed in bone order are found at once.
class BoneFinder {
 public:
  Bone* Find(const Scene& scene, const BoneTrack& track) {
    // The cursor is an index into the former target's bones, so a track for another object starts
    // again at bone 0.
    if (std::exchange(targetId_, track.targetId) != track.targetId) cursor_ = 0;
    Skeleton* skeleton = FindSkeleton(scene, track.targetId);
    const size_t count = skeleton ? skeleton->bones.size() : 0;
    for (size_t step = 0; step < count; ++step) {
      // The search wraps round, so tracks out of bone order are found too. With 40 bones and the
      // cursor at 12, bone 13 matches at step 1 and bone 5 at step 33, as 45 % 40 is 5. The modulo
      // also keeps an old cursor in range if the bone count has shrunk.
      const size_t index = (cursor_ + step) % count;
      if (skeleton->bones[index].name != track.boneName) continue;
      cursor_ = index;
      return &skeleton->bones[index];
    }
    return nullptr;
  }

 private:
  uint64_t targetId_ = 0;
  size_t cursor_ = 0;
};

bool IsCamera(const SceneObject* object) { return object && object->kind == ObjectKind::Camera; }

// Looks up the node by the track's bone name in the whole scene; the target id plays no part. A
// name without a node is skipped.
void ApplyNodeTrack(const Scene& scene, const SceneSequence& sequence, const BoneTrack& track) {
  SceneNode* node = scene.FindNode(track.boneName.Text());
  if (!node) return;
  const bool interpolate =
      IsCamera(node->owner) ? scene.interpolateCameraTracks : scene.interpolateOtherTracks;
  const Transform sample = interpolate ? Sample(track, sequence.time) : SampleKey(track, sequence.time);
  // Without a definition there is nothing to add to, so a relative sequence treats such a node
  // like an absolute one.
  const bool relative = sequence.relative && node->definition;
  node->SetLocalTransform(AddToBindPose(relative ? node->definition->transform : Transform::Neutral, sample));
}

void ApplyBoneTracks(const Scene& scene, const SceneSequence& sequence) {
  BoneFinder finder;
  for (const BoneTrack& track : sequence.clip->boneTracks) {
    if (track.targetType != BoneTrack::kTargetBone) {
      ApplyNodeTrack(scene, sequence, track);
    } else if (Bone* bone = finder.Find(scene, track)) {
      // Bones have no absolute mode: their tracks are interpolated and added to the bind pose
      // whatever the sequence's options and the scene's interpolation switches say.
      bone->SetLocalTransform(AddToBindPose(bone->definition->transform, Sample(track, sequence.time)));
    }
  }
}

void ApplyPropertyTracks(const Scene& scene, const SceneSequence& sequence, int32_t targetType) {
  const AnimationClip& clip = *sequence.clip;
  // Stepping is confined to the scene update's pass; in the other pass camera tracks are
  // interpolated whatever the switch says.
  const bool stepCameras =
      targetType == PropertyTrack::kAppliedBySceneUpdate && !scene.interpolateCameraTracks;
  for (const auto tracks : {clip.floatTracks, clip.vector3Tracks, clip.vector4Tracks}) {
    for (const PropertyTrack& track : tracks) {
      const SceneObject* object = track.targetType == targetType ? scene.FindObject(track.targetId) : nullptr;
      const PropertyTargets* targets = object ? SequenceTargetsOf(*object) : nullptr;
      const bool stepped = stepCameras && IsCamera(object);
      if (targets) ApplyPropertyTrack(track, sequence.time, !stepped, *targets);
    }
  }
}

/// Advances every playing sequence, removes those that finish and ask for it, and hands on the others.
template <class Apply>
void PlaySequences(Scene& scene, Apply apply) {
  for (size_t i = 0; i < scene.sequences.Size();) {
    SceneSequence& sequence = scene.sequences[i];
    if (!sequence.finished) {
      sequence.Advance();
      if (sequence.finished && sequence.removeWhenFinished) {
        // The next sequence, if there is one, now stands at `i`, so `i` must not advance and
        // `sequence` must not be used again.
        scene.RemoveSequence(i);
        continue;
      }
      // A sequence that finishes here without being removed is still handed on this once, with its
      // time at the clip's duration; later calls skip it.
      apply(sequence);
    }
    ++i;
  }
}

}  // namespace

void Scene::StartSequence(ClipHandle clip, const SequenceOptions& options) {
  if (!clip) return;
  sequences.PushBack({options, clip, Clock::CreateChild(clock.get())});
  for (const BoneTrack& track : clip->boneTracks) {
    Skeleton* skeleton =
        track.targetType == BoneTrack::kTargetBone ? FindSkeleton(*this, track.targetId) : nullptr;
    if (skeleton && !sequenceSkeletons.Contains(skeleton)) sequenceSkeletons.PushBack(skeleton);
  }
}

void Scene::RemoveSequence(size_t index) {
  for (const BoneTrack& track : sequences[index].clip->boneTracks) {
    ForgetSequenceSkeleton(FindSkeleton(*this, track.targetId));
  }
  sequences.Erase(index);
}

void Scene::ForgetSequenceSkeleton(Skeleton* skeleton) {
  if (const int index = sequenceSkeletons.IndexOf(skeleton); index != kNoIndex)
    sequenceSkeletons.SwapRemove(index);
}

void Scene::UpdateSequences() {
  PlaySequences(*this, [this](const SceneSequence& sequence) {
    for (Skeleton* skeleton : sequenceSkeletons) {
      // Tracks write only the bones that they name, so the reset keeps the others from holding an
      // earlier pose.
      skeleton->ResetToBindPose();
      skeleton->BeginPose();
    }
    ApplyBoneTracks(*this, sequence);
    ApplyPropertyTracks(*this, sequence, PropertyTrack::kAppliedBySceneUpdate);
  });
}

void Scene::ApplySequenceProperties() {
  PlaySequences(*this, [this](SceneSequence& sequence) {
    if (sequence.finished) return;
    ApplyPropertyTracks(*this, sequence, PropertyTrack::kAppliedByEngineFrame);
    // Both passes call Advance(), but the flag lets only the first of them step the time.
    // UpdateSequences() must therefore run before this method for both to sample the same time,
    // and clearing the flag here allows the next step.
    sequence.advanced = false;
  });
}

}  // namespace Tresk
