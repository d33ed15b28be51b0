#pragma once

#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/memory/pool_ptr.h"
#include "game/actors/mechanisms/mechanism_format.h"
#include "game/framework/data/tunables.h"
#include "game/world/elements/prop.h"

class CZoneFog;

/// The part of a mechanism that every checkpoint keeps.
struct MechanismStateFlags {
  /// What it is commanded to be. Each kind decides what that shows: a door opens, a switch can be pressed.
  bool On = false;
  /// The output that its dependents read. Only Activate changes it.
  bool Activated = false;
  /// A chain has changed On.
  bool Changed = false;
};

/// What a mechanism imposes on those of its dependents that are not driven by their inputs.
struct MechanismForce {
  ForceMode mode = ForceMode::SwitchOn;
  bool active = false;
};

struct MechanismTuning {
  float CollectibleSnapDistanceSq = 0;
  float SwitchSoundPitch = 0;
  /// In seconds.
  float SwitchAlertDuration = 0;
};

/// A level element that takes part in puzzles: it reads the outputs of its inputs and has one of its own.
/// CActivationChain carries changes from one to the next. The section owns it.
class CMechanism : public CProp {
 public:
  static constexpr int kEditorTraitCount = 6;

  /// In the level's pool. Null for a kind that does not exist.
  static Tresk::PoolPtr<CMechanism> Create(MechanismKind kind, int id);
  static void LoadTuning(TuningPass pass);
  static const MechanismTuning& Tuning();

  bool Load(CTaggedStream& stream) override;
  void Save(CTaggedStream& stream) const override;
  void ApplyViewMode(ViewMode mode) override;
  void CreateVisuals() override;

  MechanismKind GetKind() const { return kind_; }
  /// This mechanism as its own class, or null when it is of another kind: `mechanism->As<CMechanismDoor>()`.
  template <class Kind>
  Kind* As() {
    return kind_ == Kind::kKind ? static_cast<Kind*>(this) : nullptr;
  }
  template <class Kind>
  const Kind* As() const {
    return kind_ == Kind::kKind ? static_cast<const Kind*>(this) : nullptr;
  }

  /// Shows `state` at once, without a transition.
  virtual void ApplyState() = 0;
  /// One frame of play.
  virtual void Update() = 0;
  virtual void StampDynamicFootprint(CVoxel&) {}
  /// Whether a hero can be sent to use it.
  virtual bool IsUsable() const;
  bool CanHoldStatue() const;
  /// Asks for the output to take that value, and says whether the dependents must be looked at. For
  /// CActivationChain::Start alone.
  virtual bool Activate(bool /*value*/) { return false; }
  /// Where a hero walks to use it: its own position, unless the kind is used from the front.
  virtual Tresk::Vector3 GetUsePoint() const { return GetPosition(); }
  /// False while no checkpoint may be saved.
  virtual bool IsIdle() const { return true; }
  virtual void SaveCheckpoint();
  virtual void RestoreCheckpoint();
  /// The lever is made for this; other kinds answer with two of their fields, on which levels may rely.
  virtual MechanismForce GetForce() const { return {}; }

  /// An editor's word for a value of On; null when the kind has none.
  const char* GetStateName(bool on) const;
  /// The kind's fixed answers for an editor, numbered from 1.
  bool EditorTrait(int number) const;

  bool IsOn() const { return state.On; }
  bool IsActivated() const { return state.Activated; }
  bool IsInActiveFog() const;
  /// Brings the root node's transforms up to date now instead of at their next read, unless the level is
  /// starting up. Called as a transition starts its clip.
  void UpdateRootAfterStartup();

  /// Appends this to the dependents of each of its inputs.
  void RegisterWithInputs();
  /// The input logic; InitialState when there are no inputs.
  bool EvaluateInputs() const;
  /// What the first input that forces asks for; else On.
  bool GetImposedState() const;
  /// The value of On at the start of the level, once the inputs are resolved.
  bool GetInitialState() const;
  /// Whether a chain would flip On now.
  bool IsOutOfStep() const;

  MechanismInputMode inputMode = MechanismInputMode::And;
  /// Its group in a chain; lower groups are applied first.
  int priority = MechanismFormat::kDefaultPriority;
  Tresk::Array<MechanismLink> links;
  /// Parallel to `links`, once the section has resolved them.
  Tresk::Array<CMechanism*> inputs;
  Tresk::Array<CMechanism*> dependents;
  /// The one in which it stood at the start of the level.
  CZoneFog* fogZone = nullptr;
  MechanismOptions options;
  MechanismStateFlags state;

 protected:
  CMechanism(int id, MechanismKind kind);

  /// The kind's own block of the level file, for the kinds that have one. False fails the level.
  virtual bool LoadExtra(CTaggedStream&) { return true; }
  virtual void SaveExtra(CTaggedStream&) const {}

  /// Replaces whatever the model plays. A loop runs only while it is drawn; any other clip always.
  Tresk::AnimationEntry* PlayClip(int clip, bool loop, float phase = 0, float speed = 1);
  /// True also when the model or the clip is missing.
  bool HasClipFinished() const { return Visual.IsAnimFinished(); }
  /// Has the first material whose name contains the tag show that frame. A model has two such slots.
  void ShowFrame(size_t slot, std::string_view materialTag, int frame);
  /// Tints it red for the editor, or takes the tint away.
  void MarkMisplaced(bool misplaced);
  /// Starts a chain from this mechanism. False, with nothing done, when none can start now.
  bool TryStartChain(bool value);
  /// For a state in which the output should be clear: a checkpoint may have been saved just before it was.
  void WithdrawOutput();
  /// Sets Activated, and says whether that changed it.
  bool ChangeOutput(bool value);
  /// For the kinds whose first footprint moves: stamps the second, which does not.
  void StampFixedPart(CVoxel& grid) const;
  /// The point one unit before the model, moved along its x axis.
  Tresk::Vector3 PointInFront(float sideways) const;
  /// Tests an upright box, one unit wide, that stands at the mechanism. A hidden one is never hit.
  std::optional<float> RayTestPickBox(const Tresk::Vector3& origin, const Tresk::Vector3& direction,
                                      float halfHeight = 0.6f) const;

 private:
  bool HasExtraData() const;
  bool LoadLogic(CTaggedStream& stream);
  bool LoadLinks(CTaggedStream& stream);
  void SaveLogic(CTaggedStream& stream) const;
  void SaveLinks(CTaggedStream& stream) const;

  MechanismKind kind_;
  MechanismStateFlags savedState_;
  /// Switches and stands set the option during play.
  bool savedOneShot_ = false;
};

/// By element id.
void SortMechanismLinks(std::span<MechanismLink> links);
/// By priority; within one, waypoint cameras first; then by element id.
void SortMechanismDependents(std::span<CMechanism*> dependents);
