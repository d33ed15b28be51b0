#pragma once

#include <array>
#include <string_view>

#include "engine/core/math/matrix.h"

namespace Menu {
class CItem;
}
namespace Tresk {
class GameObject;
}

/// The clips that the figures have for menus. A name that ends in "_l" loops.
namespace MenuSceneAnimations {
inline constexpr std::string_view kDefeatLoop = "loose_screen_l";
inline constexpr std::string_view kDefeat = "loose_screen";
inline constexpr std::string_view kVictoryLoop = "victory_screen_l";
inline constexpr std::string_view kVictory = "victory_screen";
inline constexpr std::string_view kCredits = "credits_l";
}  // namespace MenuSceneAnimations

struct MenuScene3DConfig {
  enum class ColourMode { Alpha, Brightness };

  float fov = 0;                  ///< Vertical, in radians.
  Tresk::Vector3 cameraAngles{};  ///< Radians about x, then y, then z.
  Tresk::Vector3 cameraPosition{};
  float cameraNear = 0;
  float cameraFar = 0;
  /// The first hero wears his costume after the levels in which he does.
  bool costumeCheck = false;
  bool withShadows = false;
  bool victory = false;
  /// How far right the group moves on a 4:3 screen, and how much it shrinks.
  float narrowOffset = 0;
  float narrowScale = 1;
  /// If set, the second hero's `anchorBone` stands at this item's centre.
  Menu::CItem* anchorItem = nullptr;
  std::string_view anchorBone{};
  /// What the fade changes.
  ColourMode colourMode = ColourMode::Alpha;
  /// Fades with the screen, instead of on its own when it starts.
  bool followFade = false;
};

/// The heroes and the bird, drawn over a page. The figures share one place; their clips arrange them.
class MenuScene3D {
 public:
  void Start(const MenuScene3DConfig& config);
  /// The page calls it when it is hidden, while the scene still exists.
  void Stop();
  /// Once a frame. `closing` tells that the page is fading out.
  void Update(bool closing);

  /// Each figure plays the first of its clips whose name ends so.
  void PlayAnimation(std::string_view name);
  /// Cheers or sulks once, then goes back to the loop.
  void PlayOneShot();
  bool IsPlayingOneShot() const { return !nextAnimation_.empty(); }

 private:
  std::string_view RestingLoop() const;
  void SpawnObjects();
  void ApplyCamera() const;
  void AdvanceAnimation();
  void UpdateFade(bool closing);
  void ApplyFade() const;
  void PlaceObjects() const;
  Tresk::Vector3 AnchorOffset() const;
  void AlignLights() const;

  MenuScene3DConfig config_;
  Tresk::Matrix34 camera_;
  /// The heroes, the bird, then the heroes' shadows. Any may be null.
  std::array<Tresk::GameObject*, 7> objects_{};
  std::string_view nextAnimation_;
  float fadeTime_ = 0;
};
