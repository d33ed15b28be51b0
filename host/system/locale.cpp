/*
 * Asks SDL for the user's preferred locales and copies the first one's language before the list is
 * freed.
 */
#include "host/system/locale.h"

#include <SDL.h>

#include "host/system/backend.h"

namespace Host {

std::string PreferredLanguage() {
  if (IsHeadless()) return {};
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language = locales != nullptr && locales->language != nullptr ? locales->language : "";
  SDL_free(locales);
  return language;
}

}  // namespace Host
