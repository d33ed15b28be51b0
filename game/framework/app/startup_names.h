#pragma once

#include "engine/core/names/interned_string.h"

/// Names that level and actor code compares or looks up often.
enum class StartupName {
  ShadowView,

  DeltaU,
  DeltaV,
  FrameIndex,
  GlossMap,
  ApplyPatchTexture,

  AveranLeftFoot,
  AveranRightFoot,
  AveranMedal,
  OruLeftFoot,
  OruRightFoot,
  VekLeftFoot,
  VekRightFoot,

  DockBook,
  DockQuolo,
  DockWeaponSheath,
  DockWeaponHand,
  DockSmallHenchmanHat,
  DockBigHenchmanHat,

  SmallGuardHead,
  SmallGuardLeftFoot,
  SmallGuardRightFoot,
  BigGuardHead,
  BigGuardLeftFoot,
  BigGuardRightFoot,

  DockPosition,
  Bone03,
  DockGuard1,
  DockGuard2,
  DockGuard3,
  DockGuard4,
  DockGuard5,

  Count,
};

/// Holds those names interned while the game runs.
struct StartupNames {
  static void Intern();
  static void Release();

  /// Null outside the game's run.
  static Tresk::NameView Get(StartupName name);
  /// Needs no running engine.
  static std::string_view Text(StartupName name);
};
