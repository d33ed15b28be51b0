#pragma once

#include "authoring/level/mechanism_writer.h"
#include "sample/levels/level_builder.h"

namespace Sample {

/// Long enough for a door to open or a platform to turn.
inline constexpr CameraStop kBriefLook{.moveInTime = 0.8f, .moveBackTime = 0.7f, .holdTime = 1.5f};

/// Reads the legend's line of one mechanism, with what all kinds share: see docs/writing_levels.md. A kind
/// takes its own words first; Add then refuses any that are left.
class MechanismLine {
 public:
  MechanismLine(const Thing& described, LevelBuilder& builder);

  /// Whether the line has that word.
  bool Take(std::string_view word);
  /// The index of the row whose name is among the words.
  template <class Rows, class Name = std::identity>
  std::optional<int> TakeOneOf(const Rows& rows, Name name = {}) {
    int index = 0;
    for (const auto& row : rows) {
      if (Take(std::invoke(name, row))) return index;
      ++index;
    }
    return std::nullopt;
  }
  std::string TakeFirst();
  /// Fails, saying what the line needs, unless it was found.
  int Require(std::optional<int> found, const std::string& needed) const;

  /// Adds the mechanism with the thing's id, and its camera stop if the line asks for one. `model` is a
  /// pattern of the library, for a line that has no model= of its own.
  void Add(std::string_view model, Authoring::MechanismData data, int variant = 0);
  /// Adds one more invisible mechanism at the thing's place.
  void AddHelper(int id, Authoring::MechanismLogic helperLogic, Authoring::MechanismData data);

  const Thing& thing;
  const SourceLine& line;
  LevelBuilder& level;
  /// As the line has it. With no inputs and no word for it, it starts on.
  Authoring::MechanismLogic logic;

 private:
  void ReadInputs();

  std::vector<std::string> words_;
  bool shown_ = false;
};

}  // namespace Sample
