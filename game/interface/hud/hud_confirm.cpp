/*
 * Ask stores the text key and shows the page, OnShow puts the key into the layout and resets the
 * answer, and a click on either button records the answer and closes.
 */
#include "game/interface/hud/hud_confirm.h"

#include "game/interface/gui/button_sounds.h"

CHUDConfirm::CHUDConfirm(const Menu::PageSetup& setup) : CMenuPage(setup) {
  // The first instance keeps the role until it is destroyed.
  if (!instance_) instance_ = this;
}

CHUDConfirm::~CHUDConfirm() {
  if (instance_ == this) instance_ = nullptr;
}

void CHUDConfirm::Ask(std::string_view question, float fadeTime) {
  question_ = question;
  Layer().ShowPage(Name(), fadeTime);
}

void CHUDConfirm::OnShow() {
  CMenuPage::OnShow();
  Menu::CItem& centre = Root().Require("CONTAINER_CENTER");
  okButton_ = &centre.Require("BUTTON_OK");
  cancelButton_ = &centre.Require("BUTTON_CANCEL");
  SetButtonSounds(ButtonSound::kBack, {"BUTTON_CANCEL"});
  centre.Require("TEXT").SetTextId(question_);
  answered_ = yes_ = false;
  BindPointer(okButton_, cancelButton_);
}

void CHUDConfirm::OnActive() {
  if (WasClicked(okButton_) || WasClicked(cancelButton_)) {
    yes_ = WasClicked(okButton_);
    answered_ = true;
    Close();
  }
  UpdateActive();
}

void CHUDConfirm::OnHide() {
  // Only the question is dropped; the answer must outlast the closing to be read.
  question_.clear();
  CMenuPage::OnHide();
}
