#pragma once

/// Names that level and actor code compares or looks up often. StartupNames (framework/app) interns them.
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
