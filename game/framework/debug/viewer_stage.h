#pragma once

#include <string_view>

#include "engine/core/math/transform.h"
#include "game/framework/resources/asset_table.h"

class CCommonGameObject;

/// The figures of the viewer: a model that plays one clip, what it holds meanwhile, and its partner in a
/// cut-scene. They live in the level's scene.
class ViewerStage {
 public:
  /// Replaces all figures. Nothing is shown while the asset is not loaded.
  void LoadModel(int asset);
  void Clear();

  /// With `mayLoop`, a clip whose name marks it as a loop goes on for ever; any other plays once.
  void PlayAnimation(int clip, bool mayLoop);
  void ApplySpeed(float speed);
  void Place(const Tresk::Transform& transform);

  int AnimationCount() const;
  /// The first clip of that short name, or -1.
  int FindAnimation(std::string_view name) const;
  /// The present clip's name after its last slash, and its whole name.
  std::string_view GetAnimationName() const;
  std::string_view GetAnimationPath() const;
  bool HasAnimationEnded() const;
  /// How far the clip moved the model in the last frame; null for a clip without root motion.
  const Tresk::Transform* RootMotion() const;
  /// Of the model's middle above its feet.
  float MiddleHeight() const;

  /// Each may be null.
  const CCommonGameObject* Model() const { return model_; }
  const CCommonGameObject* Attachment() const { return attachment_; }
  const CCommonGameObject* Partner() const { return partner_; }

 private:
  void CreateAttachment();
  void CreatePartner();

  int asset_ = Asset::kNone;
  int clip_ = 0;
  CCommonGameObject* model_ = nullptr;
  CCommonGameObject* attachment_ = nullptr;
  CCommonGameObject* partner_ = nullptr;
};
