#pragma once

#include <cstdint>

/// What the level shows. In every mode but Play, elements show what CGameWorld::LevelViewFlags asks for.
enum class ViewMode { Play, Edit, HeroStarts };

/// Masks of CGameWorld::LevelViewFlags.
namespace LevelViewFlag {

inline constexpr uint32_t Ground = 0x1;
inline constexpr uint32_t Walls = 0x20;
inline constexpr uint32_t HeroStarts = 0x40;
/// The other four categories of props take the next four bits.
inline constexpr uint32_t FirstPropCategory = 0x80;
inline constexpr uint32_t Chasms = 0x1000;
inline constexpr uint32_t Mechanisms = 0x2000;
inline constexpr uint32_t DangerZones = 0x4000;
inline constexpr uint32_t Enemies = 0x8000;
inline constexpr uint32_t EnemyRoutes = 0x10000;
inline constexpr uint32_t FogZones = 0x20000;
inline constexpr uint32_t CameraZones = 0x40000;
inline constexpr uint32_t LightSources = 0x80000;

}  // namespace LevelViewFlag
