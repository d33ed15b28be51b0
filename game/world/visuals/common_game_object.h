#pragma once

#include <array>
#include <optional>

#include "engine/core/names/interned_string.h"
#include "engine/scene/objects/game_object.h"

namespace Tresk {
class AnimationController;
class AnimationEntry;
class Bone;
class BoneMask;
class Skeleton;
}  // namespace Tresk

/// An object is drawn only while both are set.
enum class VisibleBit {
  Shown,   ///< By its owner.
  InView,  ///< By the culling manager.
};

/// When an object's animation advances.
enum class LogicMode {
  Unmanaged,  ///< Whenever its owner has switched the logic on.
  Never,
  Always,
  WhileDrawn,
};

enum class CullingRegistration {
  Static,   ///< Always counts as in view.
  Dynamic,  ///< Tested against the camera's cone every frame.
  Scenery,  ///< Still and without logic: its box is tested against the camera's frustum every frame.
  None,
};

/// The frame that one sub-mesh's material shows.
struct FrameOverride {
  bool enabled = false;
  int subMesh = 0;
  float frame = 0;
};

/// Every model of the level's scene. A new one is static, does not animate, and is not drawn before its first
/// SetVisibleBit.
class CCommonGameObject : public Tresk::GameObject {
 public:
  static Tresk::PoolPtr<SceneObject> Create(const Tresk::ObjectDefinition* record, Tresk::Scene& owningScene,
                                            Tresk::SubLevelInstance* instance);
  CCommonGameObject(const Definition* record, Tresk::Scene& owningScene, Tresk::SubLevelInstance* instance);
  ~CCommonGameObject() override;

  void SetVisibleBit(VisibleBit bit, bool on);
  void SetShown(bool shown) { SetVisibleBit(VisibleBit::Shown, shown); }
  bool IsShown() const { return shown_; }
  bool IsInView() const { return inView_; }

  /// Replaces the object's registration with the culling manager.
  void SetCulling(CullingRegistration registration);

  /// Always takes effect at once, the others when the object is next drawn or leaves the view.
  void SetLogicMode(LogicMode mode);
  LogicMode GetLogicMode() const { return logicMode_; }

  /// Switches the logic on and replaces the controller's layers by an empty one without root motion.
  void StartAnimLayer();
  /// Appends a clip, without root motion, to the first layer. Null without a layer or without that clip.
  Tresk::AnimationEntry* AddAnimEntry(int clip, bool loop, float startPhase = 0, float speed = 1);
  void ClearAnimEntries();
  /// The newest entry of the first layer, or null.
  Tresk::AnimationEntry* LastAnimEntry() const;

  /// Null when the model has no such bone.
  Tresk::Bone* FindBone(Tresk::NameView name) const;
  /// Adds the bone and its ancestors to the skeleton's mask.
  void SetBoneMaskByName(Tresk::NameView name);
  /// Gives the skeleton an empty mask.
  void ResetBoneMask();

  /// Hangs the object on `parent`, at its origin.
  void HangOn(Tresk::SceneNode& parent);
  /// How far along the ray it enters the object's box.
  std::optional<float> RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction);

  /// Runs by itself when the object is first drawn; a later change of preset keeps the lights.
  void BuildLightList();
  void CollectRenderOperations(Tresk::RenderPipeline& pipeline, Tresk::RenderView& view,
                               Tresk::Array<Tresk::RenderOperation*>& list) override;
  void ReleaseRenderOperations(Tresk::RenderPipeline& pipeline, Tresk::RenderView& view) override;

  /// Turns about the vertical axis towards the camera whenever it is drawn.
  bool faceCamera = false;
  /// Of the level's lighting; 0 leaves the object to the view's lights.
  int lightPreset = 0;
  std::array<FrameOverride, 2> frameOverrides;
  /// Whether the editor marker is selected.
  bool selected = false;

 private:
  Tresk::Skeleton* MeshSkeleton() const;
  void DropBoneMask();
  void ApplyFrameOverrides();
  void TurnTowards(const Tresk::Vector3& cameraPosition);

  bool shown_ = true;
  bool inView_ = true;
  bool lightListBuilt_ = false;
  LogicMode logicMode_ = LogicMode::Unmanaged;
  CullingRegistration culling_ = CullingRegistration::None;
  Tresk::PoolPtr<Tresk::BoneMask> boneMask_;
};

/// A model of the asset table, at the origin of the level's scene; DespawnSceneObject removes it. Null while
/// the asset's package is not loaded.
CCommonGameObject* SpawnGameObject(int asset);
/// A shown object with a render component but no mesh yet, for geometry that is made at run time.
CCommonGameObject* SpawnGeometryObject(std::string_view nodePrefix);
/// Drops its mesh at once, so that the buffers may be freed before the object is.
void DespawnGeometryObject(CCommonGameObject& object);

/// Makes CCommonGameObject the scene's kind of game object, and undoes that.
void RegisterGameObjectFactory(Tresk::Scene& scene);
void RestoreGameObjectFactory(Tresk::Scene& scene);
