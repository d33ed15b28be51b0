/*
 * Plays a level's written solution line by line. Each line becomes calls on an Autoplayer, which
 * is handed the frame callback, and its outcome is added to a report with the time and the hero's
 * place. Names are looked up first in the level's layout and then, by id, among the elements of
 * the loaded section, so that level must be running. Guards who see the hero after a frame are
 * collected until the line's entry takes them. A failure ends the lines unless the test asks to
 * play that line again.
 */
#include "tests/play/solver/solution.h"

#include <algorithm>
#include <optional>

#include "engine/core/text_format.h"
#include "game/actors/characters/facing.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/player.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "host/system/fatal_error.h"
#include "tests/play/solver/autoplayer.h"

namespace Testing {
namespace {

using Sample::SourceLine;
using Sample::Thing;
using Tresk::Vector3;
using Condition = std::function<bool()>;

constexpr float kTileSize = Sample::kCellsPerTile * kCellSize;
constexpr float kAtWithin = kTileSize / 2;
constexpr float kFacingWithin = 25 * Tresk::DegToRad;
// Leaves the hero a 120 degree fan behind the guard, from 120 degrees on one side round to 120 on
// the other.
constexpr float kAwayFrom = 120 * Tresk::DegToRad;
/// Seconds in which the last line must lead to the victory.
constexpr double kVictoryLimit = 15;
// Indexed by the hero's index, so the order must be that of the choices in HeroNamed.
constexpr const char* kHeroNames[] = {"Averan", "Oru", "Vek"};

int HeroNamed(const SourceLine& line) { return line.ToChoice(line.Word(1), {"averan", "oru", "vek"}); }

bool IsNumber(const std::string& word) { return word.find_first_not_of("0123456789.") == std::string::npos; }

template <class Element>
const Element* ElementOf(const Thing& thing) {
  // Null for an element of another type too, which is how Wait tells a guard from a mechanism.
  return dynamic_cast<const Element*>(Game::World().Section().FindElement(thing.id));
}

template <class Element>
const Element& Require(const SourceLine& line, const Thing& thing) {
  const Element* element = ElementOf<Element>(thing);
  // Relies on Fail not returning, since the pointer is followed right after it.
  if (!element) line.Fail("that cannot be said of a " + std::string(thing.kind->word));
  return *element;
}

float AngleFromFront(const CEnemySpawn& guard, const Vector3& direction) {
  return AngleBetweenDirections(Forward(guard.Rotation()), Flattened(direction));
}

/// As a column and a row of the level's map.
std::string PlaceOf(const Vector3& position) {
  // Counted from the cell of the map's 0,0, with the same CellOf that Place uses, so the report's
  // pairs can be compared with those in a solution.
  const Vector3 tiles = (position - CellCentre(Sample::LevelMap::CellOf({}))) / kTileSize;
  char text[32];
  Tresk::FormatString(text, "%.1f,%.1f", tiles.x, tiles.z);
  return text;
}

class Interpreter {
 public:
  // The player's callback holds this object's address, so an Interpreter must not be copied or
  // moved; the layout is held by reference and must outlive it.
  Interpreter(const Sample::LevelBuilder& layout, const std::function<void()>& runFrame, double step,
              Controls controls)
      : layout_(layout),
        controls_(controls),
        player_([this, runFrame] { runFrame(), NoteWatchers(); }, step, controls) {}

  Playthrough Play(const Sample::SourceLines& lines, const BetweenLines& between) {
    player_.WaitForControl();
    for (size_t next = 0; next < lines.size(); ++next) {
      const SourceLine& written = lines[next];
      const std::optional<SourceLine> line = ForTheseControls(written);
      if (!line) continue;
      // Comes after the skip above, so lines for other controls may follow the victory, while a
      // line still to be played then makes the solution fail.
      if (Autoplayer::HasWon())
        return {false, report_ + "FAILED: the level was won before: " + written.Text()};
      // The result is dropped: false merely cuts the line short, and whether it failed is read
      // from the player.
      Perform(*line);
      Record(written.Text());
      const bool failed = !player_.Failure().empty();
      if (between.playAgain && between.playAgain(written, failed)) {
        report_ += failed ? "  failed, since " + player_.Failure() + "; played again\n" : "  played again\n";
        player_.Forgive();
        // Cancels the loop's step. For the first line, next wraps from 0 to the largest size_t and
        // the ++ brings it back to 0.
        --next;
      } else if (failed) {
        break;
      } else if (between.done) {
        between.done(next + 1);
      }
    }
    player_.WaitUntil(Autoplayer::HasWon, "the solution is over, and the level is not won", kVictoryLimit);
    if (!Autoplayer::HasWon()) report_ += "FAILED there: " + player_.Failure() + "\n" + DescribeGuards();
    return {Autoplayer::HasWon(), report_};
  }

 private:
  /// A line that starts with "pad" is played with the pad alone, without that word.
  std::optional<SourceLine> ForTheseControls(const SourceLine& line) const {
    if (line.Word(0) != "pad") return line;
    if (controls_ != Controls::Pad) return std::nullopt;
    if (line.WordCount() < 2) line.Fail("pad what?");
    const std::string& text = line.Text();
    // For "pad use lever" this leaves " use lever", so the verb becomes the first word.
    return line.WithText(text.substr(text.find("pad") + 3));
  }

  bool Perform(const SourceLine& line) {
    const std::string& verb = line.Word(0);
    if (verb == "hero") return player_.Choose(HeroNamed(line));
    if (verb == "give") return player_.GiveTo(HeroNamed(line));
    if (verb == "wait") return Wait(line);
    // A verb without a name still gets one round, so the missing name reaches the lookup instead
    // of passing as done.
    for (size_t i = 1; i < std::max<size_t>(line.WordCount(), 2); ++i) {
      if (!PerformOn(line, line.Word(i))) return false;
    }
    return true;
  }

  bool PerformOn(const SourceLine& line, const std::string& name) {
    const std::string& verb = line.Word(0);
    if (verb == "go" && name.find(',') != std::string::npos) return player_.GoTo(Place(line, name));
    return std::ranges::all_of(layout_.FindAll(line, name), [&](const Thing* thing) {
      if (verb == "go") return player_.GoTo(thing->cell);
      if (verb == "put") return player_.PutOn(Require<CMechanism>(line, *thing));
      if (verb == "bird") return player_.SendBird(Require<CEnemySpawn>(line, *thing));
      if (verb != "use" && verb != "hide" && verb != "take") line.Fail("a solution cannot \"" + verb + "\"");
      return player_.Use(Require<CMechanism>(line, *thing));
    });
  }

  GridCell Place(const SourceLine& line, const std::string& word) const {
    if (word.find(',') == std::string::npos) return layout_.Find(line, word).cell;
    return Sample::LevelMap::CellOf(Sample::ParsePair(line, word));
  }

  bool Wait(const SourceLine& line) {
    if (line.WordCount() == 2 && IsNumber(line.Word(1))) return player_.Wait(line.Number(1));
    std::vector<Condition> conditions;
    const Thing* subject = nullptr;
    // A word that names a thing becomes the subject, and later words say what must hold of it. In
    // "wait g1 at door m1 open", with g1 a guard and m1 a mechanism, "at" takes "door" as its
    // argument by moving next, then m1 replaces g1 and "open" is read of m1. The first word other
    // than "calm" has to be a name.
    for (size_t next = 1; next < line.WordCount();) {
      const std::string& word = line.Word(next++);
      if (word == "calm") {
        conditions.emplace_back([] { return !Game::World().Section().enemyAlert; });
      } else if (!subject || !layout_.Named(word).empty()) {
        subject = &layout_.Find(line, word);
      } else if (const auto* guard = ElementOf<CEnemySpawn>(*subject)) {
        conditions.push_back(GuardCondition(line, *guard, word, next));
      } else {
        conditions.push_back(MechanismCondition(line, Require<CMechanism>(line, *subject), word));
      }
    }
    if (conditions.empty()) line.Fail("wait for what?");
    // Every condition sees every frame, since "past" remembers.
    const auto allHold = [&] {
      return std::ranges::count_if(conditions, [](const Condition& holds) { return !holds(); }) == 0;
    };
    return player_.WaitUntil(allHold, "that does not happen within a minute");
  }

  static Condition MechanismCondition(const SourceLine& line, const CMechanism& mechanism,
                                      const std::string& word) {
    // The words come in pairs, wanted state first: "unset" is 3, so it asks for IsActivated() to
    // be false, while "on" is 0 and asks for IsOn() to be true. Either way the mechanism must also
    // be idle.
    const int choice = line.ToChoice(word, {"on", "off", "set", "unset", "open", "closed"});
    const bool ofOutput = choice >= 2;
    const bool wanted = choice % 2 == 0;
    return [&mechanism, ofOutput, wanted] {
      return (ofOutput ? mechanism.IsActivated() : mechanism.IsOn()) == wanted && mechanism.IsIdle();
    };
  }

  /// Takes the word's argument, if it has one, from the line at `next`.
  Condition GuardCondition(const SourceLine& line, const CEnemySpawn& guard, const std::string& word,
                           size_t& next) const {
    // Called to reject other words; the last return can then take "past" for granted.
    line.ToChoice(word, {"walking", "standing", "away", "facing", "at", "past"});
    if (word == "walking") return [&guard] { return guard.State() == EnemyState::Walk; };
    if (word == "standing") return [&guard] { return guard.State() == EnemyState::Wait; };
    if (word == "away") {
      return [&guard] {
        return AngleFromFront(guard, Autoplayer::Hero().Position() - guard.Position()) > kAwayFrom;
      };
    }
    const std::string& argument = line.Word(next++);
    // A word that names no thing is read as a heading, so "facing" takes no pair of coordinates,
    // unlike "at" and "past".
    if (word == "facing" && layout_.Named(argument).empty()) {
      const float heading = Sample::ParseHeading(line, argument) * Tresk::DegToRad;
      // Heading 0 looks along +z and 90 along +x.
      const Vector3 direction{Tresk::SinF(heading), 0, Tresk::CosF(heading)};
      return [&guard, direction] { return AngleFromFront(guard, direction) < kFacingWithin; };
    }
    // The place is fixed now, but the guard's position is read afresh at each call.
    const auto offset = [&guard, place = CellCentre(Place(line, argument))] {
      return Flattened(place - guard.Position());
    };
    if (word == "facing") return [&guard, offset] { return AngleFromFront(guard, offset()) < kFacingWithin; };
    if (word == "at") return [offset] { return Length(offset()) < kAtWithin; };
    // First the guard must come within half a tile, then go beyond a whole one. The gap keeps one
    // who stands at 0.7 tiles from counting as past; wasThere lives on in the stored condition
    // between frames.
    return [offset, wasThere = false]() mutable {
      wasThere = wasThere || Length(offset()) < kAtWithin;
      return wasThere && Length(offset()) > kTileSize;
    };
  }

  template <class Visit>
  void ForEachGuard(Visit visit) const {
    for (const Thing& thing : layout_.things) {
      // The dereference needs a loaded spawn behind every guard of the layout.
      if (thing.Is("guard")) visit(thing.name, *ElementOf<CEnemySpawn>(thing));
    }
  }

  void NoteWatchers() {
    ForEachGuard([&](const std::string& name, const CEnemySpawn& guard) {
      const std::string note = ", seen by " + name;
      if (guard.SeesHero() && watchers_.find(note) == std::string::npos) watchers_ += note;
    });
  }

  void Record(const std::string& text) {
    const CPlayer& hero = Autoplayer::Hero();
    char entry[256];
    // The entry leaves out a comment after //; without one, find gives npos and substr keeps the
    // whole text. The exchange empties the watchers, so that the next line starts with none.
    Tresk::FormatString(entry, "%6.1f s %-32s %s at %s%s\n", Game::Manager().PlayTime(),
                        text.substr(0, text.find("//")).c_str(), kHeroNames[hero.HeroIndex()],
                        PlaceOf(hero.Position()).c_str(), std::exchange(watchers_, {}).c_str());
    report_ += entry;
  }

  std::string DescribeGuards() const {
    std::string text;
    ForEachGuard([&](const std::string& name, const CEnemySpawn& guard) {
      text += "  guard " + name + " is at " + PlaceOf(guard.Position());
      text += guard.State() == EnemyState::CatchHero ? ", and made the catch\n" : "\n";
    });
    return text;
  }

  const Sample::LevelBuilder& layout_;
  Controls controls_;
  Autoplayer player_;
  std::string report_;
  /// The guards who have seen the hero during the present line.
  std::string watchers_;
};

}  // namespace

Playthrough PlaySolution(const Sample::CompiledLevel& level, const std::function<void()>& runFrame,
                         Controls controls, double step, const BetweenLines& between) {
  return Interpreter(level.layout, runFrame, step, controls).Play(level.solution, between);
}

Sample::CompiledLevel CompileSampleLevel(int number) {
  for (const std::string& file : Sample::LevelSourceFiles()) {
    if (Sample::LevelNumberOf(file) == number) return Sample::CompileLevel(Sample::ReadSource(file), number);
  }
  Host::FatalError("The sample has no level %d.", number);
}

}  // namespace Testing
