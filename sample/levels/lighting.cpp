#include "game/world/level/level_lighting.h"
#include "sample/levels/passes.h"

namespace Sample {
namespace {

struct Mood {
  const char* ambient = "";
  const char* sun = "";
};

constexpr Mood kMoods[] = {
    {"#8890A0", "#A89C84"}, {"#A09488", "#A89878"}, {"#787090", "#B08860"},
    {"#586494", "#58688C"}, {"#707C94", "#7C8490"}, {"#746478", "#946C64"},
};

/// Characters are this much nearer to full light than their surroundings, so that they are never lost in
/// them.
constexpr float kCharacterLift = 0.25f;

}  // namespace

void SetLighting(LevelBuilder& level, const SourceLine& setting) {
  const Mood& mood =
      kMoods[setting.ToChoice(setting.Word(1), {"day", "warm", "dusk", "night", "cave", "embers"})];
  const Tresk::Color ambient = setting.ToColor(setting.Option("ambient").value_or(mood.ambient));
  const Tresk::Color sun = setting.ToColor(setting.Option("sun").value_or(mood.sun));
  level.output.lightPresets.assign(kLightPresetCount, {ambient, {sun}});
  level.output.lightPresets[kCharacterLightPreset].ambient =
      Lerp(ambient, Tresk::Color::White, kCharacterLift);
}

}  // namespace Sample
