#pragma once

#include "sample/assets/figures/figure.h"

namespace Sample {

/// What sets one hero's clips apart from the others'.
struct HeroActing {
  /// The word by which the defeat scene knows the hero: "avw".
  std::string word;
  /// Below 1, short legs take quicker steps.
  float stepTime = 1;
  /// 0 keeps the trunk still while standing.
  float sway = 1;
  /// The pose of an idle break.
  Pose pastime;
  Scene ability;
  /// How far the ability's clip travels.
  float abilityTravel = 0;
  /// Where the hero stands on the results page, and walks on the credits page.
  Vector3 resultsPlace;
  Vector3 creditsPlace;
};

/// The credits page is seen from -x, and from so far off that the party is enlarged.
inline constexpr float kCreditsScale = 1.25f;

/// The clips that the game plays by number, and then the scenes.
void AddHeroClips(Figure& figure, const HeroActing& acting);
/// The clips that the menu pages and the defeat scene look for by name.
std::vector<Scene> HeroScenes(const Proportions& size, const HeroActing& acting);

Scene RaisingMedal();
Scene Crawling(const Proportions& size);
Scene Reading();

}  // namespace Sample
