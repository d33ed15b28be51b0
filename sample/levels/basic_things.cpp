/*
 * Turns the plainest words of a level's legend into level elements. A table pairs a word with its
 * build function, its options and how it is placed; the compiler finds the word there and calls
 * the function once the things have their cells. The thing's own id goes to one element, and
 * further elements get fresh ids.
 */
#include "game/world/elements/player_position.h"
#include "game/world/level/section.h"
#include "sample/levels/level_builder.h"

namespace Sample {
namespace {

void BuildNothing(const Thing&, LevelBuilder&) {}

void BuildFrame(const Thing& thing, LevelBuilder& level) {
  if (!thing.frame && !thing.tiles.empty())
    level.map.Fail(thing.tiles[0], "this must stand in a straight wall");
}

void BuildHero(const Thing& thing, LevelBuilder& level) {
  constexpr int kHalfTurn = CPlayerPosition::YawStepLimit;
  const int hero = thing.line.ToChoice(thing.name, {"1", "2", "3"});
  const int step = thing.HeadingStep(2 * kHalfTurn);
  // Steps beyond the half turn become negative: kHalfTurn + 1 turns into 1 - kHalfTurn, while
  // kHalfTurn itself stays.
  const int yawSteps = step > kHalfTurn ? step - 2 * kHalfTurn : step;
  // Group 0 keeps the thing's id; the other groups repeat the same cell and yaw under new ids.
  for (int group = 0; group < CSection::kStartGroupCount; ++group) {
    level.Add(Authoring::PlayerPositionElement(group == 0 ? thing.id : level.NewId(),
                                               {hero, group, thing.cell, yawSteps}));
  }
}

void AddLight(const Thing& thing, LevelBuilder& level, int id, std::string_view colour) {
  Authoring::LightSourceSource light{.cell = thing.cell, .colour = thing.line.ToColor(colour)};
  light.height = thing.line.NumberOption("height", light.height);
  light.radius = thing.line.NumberOption("radius", light.radius);
  level.Add(Authoring::LightElement(id, light));
}

void BuildLight(const Thing& thing, LevelBuilder& level) {
  AddLight(thing, level, thing.id, thing.line.Word(2));
}

void BuildProp(const Thing& thing, LevelBuilder& level) {
  const std::vector<int> objects = level.BestObjects(thing.line, thing.line.Word(2));
  // BestObjects stops on an empty result, so there is at least one object to draw from.
  const int object = objects[RandomIndex(level.random, static_cast<int>(objects.size()))];
  level.Add(Authoring::PropElement(thing.id, LevelBuilder::Place(thing, object)));
  // The prop has used the thing's id, so its light needs another.
  if (const auto colour = thing.line.Option("light")) AddLight(thing, level, level.NewId(), *colour);
}

template <SectionElementType Type>
void BuildZone(const Thing& thing, LevelBuilder& level) {
  level.Add(Authoring::ZoneElement(thing.id, Type, level.AreaOf(thing)));
}

constexpr ThingKind kKinds[] = {
    {"spot", BuildNothing},
    {"frame", BuildFrame, "", Placing::Doorway},
    {"breach", BuildFrame, "", Placing::Doorway},
    {"hero", BuildHero},
    {"prop", BuildProp, "light radius height"},
    {"light", BuildLight, "radius height"},
    {"danger", BuildZone<SectionElementType::ZoneDanger>, "size", Placing::Area},
    {"fog", BuildZone<SectionElementType::ZoneFog>, "size", Placing::Area},
};

}  // namespace

ThingKinds BasicKinds() { return kKinds; }

}  // namespace Sample
