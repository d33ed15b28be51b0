#pragma once

#include "game/framework/app/manager_base.h"
#include "game/interface/text/language.h"

// TODO: the text banks.
class CTextManager : public CManagerBase {
 public:
  CTextManager() : CManagerBase(UpdatePriority::Logic) {}

  void SetLanguage(LanguageId language) { language_ = SupportedOrEnglish(language); }
  LanguageId Language() const { return language_; }

 private:
  LanguageId language_ = LanguageId::None;
};
