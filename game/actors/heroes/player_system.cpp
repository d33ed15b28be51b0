/*
 * Gives an object its shadow and an optional animated model fixed to a bone, which can be shown,
 * restarted or hidden.
 */
#include "game/actors/heroes/player_system.h"

#include "game/framework/app/startup_names.h"
#include "game/world/visuals/common_game_object.h"

void CPlayerSystem::BuildVisual() {
  AddShadow(kShadowSlot);
  if (!AddModel(attachmentAsset, kAttachmentSlot)) return;
  visual.AttachSlotToBone(kAttachmentSlot, StartupNames::Get(attachmentBone));
  visual.PlayAnimLayer(kAttachmentSlot);
}

CCommonGameObject* CPlayerSystem::Attachment() const { return visual.Slot(kAttachmentSlot); }

void CPlayerSystem::ShowAttachment(bool shown) {
  // The slot is empty if BuildVisual could add no model.
  if (Attachment()) Attachment()->SetShown(shown);
}

void CPlayerSystem::StartAttachment() {
  ShowAttachment(true);
  // Cleared first, so that entry 0 plays once without earlier entries.
  visual.ClearAnimEntries(kAttachmentSlot);
  visual.PlayAnimEntry(kAttachmentSlot, 0, /*loop=*/false);
}

void CPlayerSystem::StopAttachment() {
  ShowAttachment(false);
  visual.ClearAnimEntries(kAttachmentSlot);
}
