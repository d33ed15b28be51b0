#pragma once

#include <map>
#include <memory>

#include "sample/assets/recipe.h"

namespace Sample {

/// Heights of walls. At most this high, a wall hides only the strip behind it in which nobody can walk.
inline constexpr float kWallHeight = 1.4f;
inline constexpr float kOpenWallHeight = 0.55f;
/// About how far a pier reaches from its centre.
inline constexpr float kPierReach = 0.28f;

enum class PierRole {
  Corner,  ///< Square to the walls that it joins.
  Round,   ///< For walls that meet at any angle.
  Door,
  Portal,
};

/// Builds the parts of one wall piece in the manner of a style, on a line through the model's origin.
class Mason {
 public:
  explicit Mason(const AssetRequest& request) : palette_(request.palette), seed_(request.asset * 256) {}
  virtual ~Mason() = default;

  /// Turns the line to one of the eight directions of walls.
  void Aim(int direction);
  /// How far it is along the line from one ground cell to the next.
  float CellLength() const { return cellLength_; }

  /// A stretch of wall between two places on the line, whose ends are closed.
  virtual void Run(float from, float to, float height) = 0;
  /// `wallHeight` is that of the walls that it is to stand among.
  virtual void Pier(float at, float wallHeight, PierRole role) = 0;
  /// Low debris in a breach.
  virtual void Rubble(float at) = 0;
  /// Flagstones through a doorway, which show the way where the wall itself hides the gap.
  void Threshold(float at, float width);

  Model model;

 protected:
  /// The model's one part with that surface, placed on the line. Surfaces differ by their skin and by
  /// glowing.
  MeshBuilder& Part(const Surface& surface);
  /// Each call gives another.
  int NextSeed() { return ++seed_; }
  float Between(float low, float high) { return Tresk::Lerp(low, high, Noise(NextSeed())); }
  /// A bar with a trapezoid for its section, open underneath. The vectors are (half width, height).
  static void AddCourse(MeshBuilder& mesh, float from, float to, Vector2 bottom, Vector2 top,
                        bool covered = false);

  const Palette& palette_;

 private:
  int seed_ = 0;
  Quaternion heading_;
  float cellLength_ = 0;
  std::map<std::pair<std::string, bool>, MeshBuilder*> parts_;
};

std::unique_ptr<Mason> MakeRockMason(const AssetRequest& request);
std::unique_ptr<Mason> MakeHedgeMason(const AssetRequest& request);
/// For every style whose walls are laid in courses.
std::unique_ptr<Mason> MakeCourseMason(const AssetRequest& request);

}  // namespace Sample
