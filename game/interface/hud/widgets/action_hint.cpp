/*
 * Works out which action a gamepad button would perform now, and shows that button's picture with
 * a text. ChooseAction derives the action from the input mode, the level state and the pad
 * indicator's target. Update hands it to Show only when it has changed, and Show finds the sprite
 * and the text in the action's row of kHints. PadButton reads the same row, so the button it
 * reports matches the picture.
 */
#include "game/interface/hud/widgets/action_hint.h"

#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/actors/mechanisms/controls/mechanism_clue.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/world/level/game_world.h"

namespace {

// The values index both kPadSprites and `padSprites_`, so their order must be that of the rows in
// kPadSprites.
enum PadSprite { kActionSprite, kItemSprite, kBirdSprite, kCameraSprite };

struct PadSpriteRow {
  std::string_view item;
  Tresk::KeyIndex button = Tresk::kNoKeyIndex;
};

constexpr PadSpriteRow kPadSprites[] = {
    {"GAMEPAD_BUT_ACTION", Tresk::PadKey::A},
    {"GAMEPAD_BUT_ITEM", Tresk::PadKey::Y},
    {"GAMEPAD_BUT_QUOLO", Tresk::PadKey::X},
    {"GAMEPAD_BUT_CAMERA_BACK", Tresk::PadKey::B},
};

struct HintRow {
  std::string_view textId;
  PadSprite sprite = kActionSprite;
};

/// By HintedAction.
constexpr HintRow kHints[] = {
    {},
    {"BUTTON_BACK_CAMERA", kCameraSprite},
    {"BUTTON_QUOLO", kBirdSprite},
    {"BUTTON_SUN_TRIGGER", kBirdSprite},
    {"BUTTON_HIDE", kActionSprite},
    {"BUTTON_LOOK_AT", kActionSprite},
    {"BUTTON_DECIPHER", kActionSprite},
    {"BUTTON_ACTIVATE", kActionSprite},
    {"BUTTON_TAKE", kItemSprite},
    {"BUTTON_DROP", kItemSprite},
    {"BUTTON_CHEST", kActionSprite},
    {"BUTTON_GIVE", kItemSprite},
    {"BUTTON_SWITCH", kItemSprite},
};

// The index is not checked: kHints needs a row for each HintedAction, in the order of the enum.
// Take, for example, is 8, and row 8 holds BUTTON_TAKE with kItemSprite, which leads to PadKey::Y.
const HintRow& RowOf(HintedAction action) { return kHints[static_cast<size_t>(action)]; }

bool Carries(const CPlayer* hero) { return hero && hero->CarriedVariant() != CPlayer::kNothingCarried; }

HintedAction ActionOnMechanism(const CMechanism& mechanism, bool carrying) {
  // Clues come before the switch because their action depends on whether they have been read,
  // which the kind does not tell.
  if (const auto* clue = mechanism.As<CMechanismClue>()) {
    return clue->IsRead() ? HintedAction::LookAt : HintedAction::Decipher;
  }
  switch (mechanism.GetKind()) {
    case MechanismKind::Chest:
    case MechanismKind::Treasure: return HintedAction::OpenChest;
    case MechanismKind::Hideout: return HintedAction::Hide;
    case MechanismKind::Statue: return carrying ? HintedAction::None : HintedAction::Take;
    default: return HintedAction::Activate;
  }
}

HintedAction ActionOnHero(const CPlayer* other, bool carrying) {
  // The current hero must carry something: empty hands offer no exchange, even with a hero who
  // carries an object.
  if (!carrying || !other) return HintedAction::None;
  return Carries(other) ? HintedAction::Exchange : HintedAction::Give;
}

HintedAction ChooseAction() {
  if (!Game::Input().UsesGamepad()) return HintedAction::None;
  // Free look wins over whatever the indicator targets.
  if (Game::Manager().IsInState(InLevelState::FreeLook)) return HintedAction::CameraBack;

  const CPadTargetIndicator& indicator = Game::World().PadIndicator();
  const bool carrying = Carries(Hud::Players().GetCurrentHero());
  switch (indicator.GetTargetKind()) {
    case PadTargetKind::Guard: return HintedAction::SendBird;
    case PadTargetKind::Special: return HintedAction::SunTrigger;
    // The pointer is not checked here, so the indicator must set it whenever it reports this kind.
    case PadTargetKind::Mechanism: return ActionOnMechanism(*indicator.mechanismTarget, carrying);
    case PadTargetKind::Support: return carrying ? HintedAction::Drop : HintedAction::None;
    case PadTargetKind::Hero: return ActionOnHero(Hud::Players().GetHero(indicator.heroTarget), carrying);
    case PadTargetKind::None: break;
  }
  return HintedAction::None;
}

}  // namespace

ActionHint::ActionHint(Menu::CPage& page)
    : picto_(Hud::Container(page, "CONTAINER_DOWN").Require<Menu::CItemNineGrid>("PICTO_GAMEPAD_BUT")),
      text_(Hud::Container(page, "CONTAINER_DOWN").Require<Menu::CItemText>("TEXT")) {
  Menu::CItem& bank = Hud::Container(page, "CONTAINER_SPRITES_GAMEPAD").Require("GAMEPAD_PC");
  for (size_t i = 0; i < padSprites_.size(); ++i) {
    padSprites_[i] = &bank.Require<Menu::CItemNineGrid>(kPadSprites[i].item);
  }
  // Update skips an action equal to `action_`, which starts as None. Without this call the picture
  // and text of the layout would stay until the first real action.
  Show(HintedAction::None);
}

void ActionHint::Update() {
  text_.SetVisible(Game::Input().UsesGamepad());
  const HintedAction action = ChooseAction();
  if (action != action_) Show(action);
}

void ActionHint::Draw(const HudVisibility& visibility, float step) {
  // In free look the hint heads for full alpha even when the rest of the HUD is faded, so the way
  // back stays readable.
  const float alpha = Game::Manager().IsInState(InLevelState::FreeLook) ? 1 : visibility.alpha;
  Hud::FadeTowards(picto_, alpha, step);
  Hud::FadeTowards(text_, alpha, step);
}

std::optional<Tresk::KeyIndex> ActionHint::PadButton() const {
  // The row of None has the default sprite, kActionSprite; without this test it would report
  // PadKey::A.
  if (action_ == HintedAction::None) return {};
  return kPadSprites[RowOf(action_).sprite].button;
}

void ActionHint::Show(HintedAction action) {
  action_ = action;
  picto_.SetVisible(action != HintedAction::None);
  if (action == HintedAction::None) {
    text_.SetTextEntry(nullptr);
    return;
  }
  picto_.CopySprite(*padSprites_[RowOf(action).sprite]);
  text_.SetTextId(RowOf(action).textId);
}
