/*
 * Runs a small farm level with six animals and watches the flock through Animals(). Each test
 * starts from the text of Farm(), whose last legend line it may choose. The flock has to flee from
 * the played hero and calm down, stay in its circle, give way to a marker in the editor, and
 * repeat itself from run to run.
 */
#include <algorithm>

#include "game/actors/animals/mechanism_flock.h"
#include "game/actors/heroes/player.h"
#include "tests/support/test_level.h"

namespace {

using Testing::TestLevel;
using Tresk::Vector3;

constexpr char kFarm[] = R"(
    ..........
    ..........
    .1..F..x..
    ..........
    .G......a.
  legend
    F flock count=6 radius=2
)";

// kFarm ends with a line break inside its legend, so the argument becomes one more legend line.
std::string Farm(const char* guard = "G spot") { return std::string(kFarm) + guard; }

bool AnyFlees(const CMechanismFlock& flock) {
  return std::ranges::any_of(flock.Animals(),
                             [](const auto& animal) { return animal->mode == AnimalMode::Flee; });
}

TEST(Flock, ScattersFromTheHeroWhoWalksThroughItAndSettlesAgain) {
  TestLevel level(Farm());
  const auto& flock = level.Get<CMechanismFlock>("F");
  ASSERT_EQ(flock.Animals().size(), 6u);
  level.Click("x");
  ASSERT_TRUE(level.RunUntil([&] { return AnyFlees(flock); }, 10));
  // The elements are pointers, hence the second dereference. The RunUntil above has just seen a
  // fleeing animal, so the search cannot end at end().
  const FlockAnimal& scared = **std::ranges::find(flock.Animals(), AnimalMode::Flee, &FlockAnimal::mode);
  EXPECT_EQ(scared.State(), AnimalState::Run);
  const Vector3 start = scared.position;
  ASSERT_TRUE(level.RunUntil([&] { return scared.mode != AnimalMode::Flee; }, 3));
  EXPECT_GT(Distance(scared.position, start), 0.5f);

  level.RunFor(8);
  EXPECT_TRUE(level.HeroIsAt("x"));
  EXPECT_FALSE(AnyFlees(flock));
}

TEST(Flock, WandersInsideItsCircleAndIgnoresAHeroWhoIsNotPlayed) {
  TestLevel level(Farm());
  const auto& flock = level.Get<CMechanismFlock>("F");
  level.Hero(1).PlaceAt(flock.Animals()[0]->position, {});
  int walked = 0;
  for (int frame = 0; frame < 3600; ++frame) {
    level.Step();
    ASSERT_FALSE(AnyFlees(flock));
    for (const auto& animal : flock.Animals()) {
      // The legend's radius of 2 plus 0.2 of slack.
      ASSERT_LT(Distance(animal->position, level.Spot("F")), 2.2f);
      // Adds one for each animal that walks in each frame, up to 6 * 3600 = 21600. Without this
      // count a flock that never moved would pass.
      walked += animal->State() == AnimalState::Walk;
    }
  }
  EXPECT_GT(walked, 100);
}

TEST(Flock, ShowsAMarkerInPlaceOfItsAnimalsInTheEditor) {
  const auto source = Sample::CompileLevel(Sample::ParseSource("farm", Farm()), 3);
  Testing::TestGame game;
  game.Overlay().Write(source.path, source.bytes);
  game.StartLevel(0, 2, PlayMode::Editor);
  const auto* flock = Game::World().Section().Mechanisms()[0]->As<CMechanismFlock>();
  EXPECT_TRUE(flock->Animals().empty());
  EXPECT_TRUE(flock->Visual.Slot(0) && flock->Visual.Slot(1));
}

TEST(Actors, DoTheSameOnEveryRun) {
  const auto run = [] {
    TestLevel level(Farm("G guard route=a:1@north"));
    level.Click("x");
    level.RunFor(7);
    std::vector<Vector3> places{level.Position("G"), level.Position("1")};
    for (const auto& animal : level.Get<CMechanismFlock>("F").Animals()) places.push_back(animal->position);
    return places;
  };
  // The places are compared without tolerance. Each call builds and destroys its own level, so
  // state left over from the first run would show up here too.
  EXPECT_TRUE(run() == run());
}

}  // namespace
