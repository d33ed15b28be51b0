#pragma once

#include "game/base/manager_base.h"
#include "game/framework/progress/profile.h"

/// The player's options and progress. Whoever changes `options` or `progress` also sets `changed`, and the
/// flow saves them when the player next moves to another menu page. Nothing is saved at shutdown.
class CProfileManager : public CManagerBase, public Profile {
 public:
  /// A new profile, in the system's language if that is supported.
  CProfileManager();

  /// Reads "Save.dat". Whatever a missing or short file leaves out stays as it was last read or saved.
  void ReadProfile();
  /// Writes "Save.dat". A failure is logged and leaves `changed` set, so that the save is tried again.
  bool Save();
  /// Hands the options to the text manager, the volume factors and the input manager.
  void ApplyOptions();
  /// After the player has changed one: applies them, and has them saved.
  void CommitOptions();

  /// Objectives met over the whole game, 0 to 90.
  int CountProgressBits() const;
  /// Levels whose bonus has been found, 0 to 30.
  int CountFlaggedLevels() const;

  bool changed = false;

 private:
  ProfileImage image_ = {};
};
