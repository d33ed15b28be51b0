#pragma once

#include "engine/core/names/interned_string.h"
#include "game/base/startup_name.h"

/// Holds those names interned while the game runs.
struct StartupNames {
  static void Intern();
  static void Release();

  /// Null outside the game's run.
  static Tresk::NameView Get(StartupName name);
  /// Needs no running engine.
  static std::string_view Text(StartupName name);
};
