#pragma once

#include <cstdint>

#include "engine/animation/animation_entry.h"

namespace Tresk {

class AnimationController;

/// Masks of AnimationLayer::flags.
enum AnimationLayerFlag : uint32_t {
  LayerEnabled = 0x1,
  LayerAdditive = 0x2,  ///< Adds to the earlier layers' pose instead of blending towards its own.
  LayerRootMotion = 0x4,
  LayerNormalizeWeights = 0x80,  ///< The entries' weights are divided by their sum.
};

/// Layers and entries take part in a pose only when their weight exceeds this.
inline constexpr float kNegligibleWeight = 0.001f;

/// Entries blended in order into one pose. Its controller owns it.
class AnimationLayer : public BoneSelection {
 public:
  /// Named by AnimationLayerNameBuffer.
  explicit AnimationLayer(AnimationController& owner);
  AnimationLayer(AnimationController& owner, const AnimationLayerDefinition& layerDefinition);

  bool Has(AnimationLayerFlag flag) const { return (flags & flag) != 0; }
  void SetFlag(AnimationLayerFlag flag, bool on) { flags = on ? flags | flag : flags & ~flag; }
  bool Contributes() const { return Has(LayerEnabled) && weight > kNegligibleWeight; }

  /// Appends an endless entry at time 0, named by AnimationEntryNameBuffer. Never null.
  AnimationEntry* AddEntry(ClipHandle clip);
  AnimationEntry* AddEntryAutoName(ClipHandle clip);
  /// The later entries move down by one. An index out of range does nothing.
  void RemoveEntry(size_t index);
  void ClearEntries();

  /// Poses `skeleton`, which may be null. With a scratch skeleton it poses that, and then blends it into
  /// `skeleton`.
  void Evaluate(Skeleton* skeleton, Skeleton* scratch, bool rootMotion, int32_t frame,
                const PropertyTargets* targets);
  void EvaluateSubLevel(SubLevelInstance& instance, SubLevelInstance* scratch, bool rootMotion,
                        int32_t frame);
  /// Weights a first layer's pose, which has nothing to be blended into.
  void ScalePose(Skeleton& skeleton) const;

  AnimationController* const controller = nullptr;
  const AnimationLayerDefinition* definition = nullptr;  ///< Null for a layer added at run time.
  InternedString name;
  const PoolPtr<Clock> clock;
  uint32_t flags = LayerEnabled | LayerRootMotion;
  float speed = 1;
  float speedFactor = 1;  ///< The clock's speed should be `speed` times this.
  float weight = 1;
  float firstEntryDuration = 0;
  Array<PoolPtr<AnimationEntry>> entries;  ///< Oldest first. Changed only by the operations above.

 private:
  void RefreshFirstEntryDuration();
  /// Returns the sum of their weights.
  float SelectActiveEntries(int32_t frame);
  /// Bones of skeletons' poses, or nodes.
  template <class Target>
  void BlendNode(const Target& source, Target& node) const;

  Array<AnimationEntry*> activeEntries_;
};

}  // namespace Tresk
