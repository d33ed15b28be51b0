#pragma once

#include "sample/levels/level_builder.h"

/// The parts of the level compiler that follow from the drawing. A setting is a line of the legend, or null.
namespace Sample {

void ChooseWallStyle(LevelBuilder& level, const SourceLine* setting);
/// Where the props of a style's region are: "caves_01".
std::string_view RegionFolder(WallStyleId style);
/// Gives a doorway its frame and its heading, if it interrupts a wall.
void FitIntoWall(Thing& thing, const LevelBuilder& level);
void AddWalls(LevelBuilder& level);

void AddGround(LevelBuilder& level, const SourceLine* patches);
void AddChasms(LevelBuilder& level, const SourceLine* setting);
void AddCameraZones(LevelBuilder& level);
void SetLighting(LevelBuilder& level, const SourceLine& setting);
/// Scatters props over the outside.
void Scatter(LevelBuilder& level, const SourceLine& setting);
/// Scatters decorations, which block nothing, over the lowest floor.
void Sprinkle(LevelBuilder& level, const SourceLine& setting);

}  // namespace Sample
