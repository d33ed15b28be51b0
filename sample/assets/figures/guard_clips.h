#pragma once

#include <vector>

#include "sample/assets/figures/figure.h"

namespace Sample::Guards {

/// The clips of EnemyClip in their order, and then the scenes. A big guard always has a pole in his right
/// hand.
void AddClips(Figure& figure, bool big);
/// The clips that the defeat scene looks for by name, one for each hero.
std::vector<Scene> CaptureScenes(bool big);

}  // namespace Sample::Guards
