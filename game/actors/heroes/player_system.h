#pragma once

#include "game/actors/characters/character_system.h"
#include "game/base/startup_name.h"

/// A hero's body, shadow, and what the hero holds while using an ability.
class CPlayerSystem final : public CCharacterSystem {
 public:
  static constexpr int kAttachmentSlot = 2;

  /// Null for a hero without one.
  CCommonGameObject* Attachment() const;
  void ShowAttachment(bool shown);
  /// Shows it and plays its clip once.
  void StartAttachment();
  /// Hides it and ends its clip.
  void StopAttachment();

  int attachmentAsset = Asset::kNone;
  StartupName attachmentBone = StartupName::Count;

 private:
  void BuildVisual() override;
};
