#pragma once

#include "sample/levels/level_builder.h"

namespace Sample {

struct CompiledLevel {
  /// The game's name for the file, and its contents.
  std::string path;
  Authoring::Bytes bytes;
  /// Knows each thing's place and element id.
  LevelBuilder layout;
  /// The lines after "solution", as they were written.
  SourceLines solution;
};

/// Compiles a level's source (see docs/writing_levels.md) as the campaign's level `number`, from 1 to 30.
/// A mistake stops the program with file and line.
CompiledLevel CompileLevel(const SourceLines& source, int number);

/// The files of the sample's levels, as ReadSource takes them. Each name starts with its level's number.
std::vector<std::string> LevelSourceFiles();
int LevelNumberOf(std::string_view file);

}  // namespace Sample
