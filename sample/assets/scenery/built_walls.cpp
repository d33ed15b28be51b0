// Walls that are laid in courses: masonry, plaster and tile, lacquer, and Ysmer's inlaid stone.

#include <algorithm>

#include "game/world/ground/ground_grid.h"
#include "sample/assets/scenery/mason.h"
#include "sample/assets/scenery/wall_skins.h"

namespace Sample {
namespace {

// Body is more than a look: ForEachCourse gives that course the height left by the others, so a
// style needs exactly one. Two would each take the whole remainder and make the wall too tall.
enum class Coat {
  Body,    ///< Wrapped in the style's skin.
  Plain,   ///< The skin's plain colour, so that it changes with the region too.
  Shaded,  ///< The same, darker.
  Frieze,
  Tiles,
  Stone,
  Trim,
  Cloth,
  Wood,
  Glow,
};

/// One layer of a wall, from the ground up. Widths are from the wall's middle.
struct Course {
  Coat coat = Coat::Body;
  /// The body has none: it takes what the others leave.
  float height = 0;
  float bottomWidth = 0;
  float topWidth = 0;
};

constexpr Course kFortress[] = {{Coat::Shaded, 0.12f, 0.27f, 0.24f},
                                {Coat::Body, 0, 0.22f, 0.22f},
                                {Coat::Frieze, 0.16f, 0.23f, 0.23f},
                                {Coat::Plain, 0.07f, 0.25f, 0.25f}};
constexpr Course kCloister[] = {{Coat::Shaded, 0.14f, 0.23f, 0.21f},
                                {Coat::Body, 0, 0.18f, 0.18f},
                                {Coat::Tiles, 0.17f, 0.28f, 0.04f},
                                {Coat::Wood, 0.05f, 0.05f, 0.04f}};
constexpr Course kCourt[] = {{Coat::Stone, 0.16f, 0.25f, 0.22f},
                             {Coat::Body, 0, 0.18f, 0.18f},
                             {Coat::Wood, 0.08f, 0.22f, 0.25f},
                             {Coat::Cloth, 0.08f, 0.17f, 0.05f}};
constexpr Course kYsmer[] = {{Coat::Body, 0, 0.29f, 0.2f},
                             {Coat::Glow, 0.07f, 0.2f, 0.2f},
                             {Coat::Plain, 0.14f, 0.21f, 0.19f},
                             {Coat::Trim, 0.05f, 0.12f, 0.09f}};
constexpr Course kTemplate[] = {{Coat::Body, 0, 0.25f, 0.25f}, {Coat::Trim, 0.06f, 0.25f, 0.22f}};

/// What stands on the piers of doors and portals.
enum class Finial { Orb, Spike, Pennant, Lantern, Crystal };

// The mason calls the skin function for each wall without a check, so a row must name one.
struct BuiltStyle {
  std::string_view folder;
  std::span<const Course> courses;
  Image (*skin)(const Palette&) = nullptr;
  Finial finial = Finial::Orb;
  bool battlements = false;
};

/// The first whose folder occurs in the asset's name.
constexpr BuiltStyle kStyles[] = {
    {"donjon_maudit", kFortress, MasonrySkin, Finial::Spike, true},
    {"donjon_muraille", kFortress, MasonrySkin, Finial::Pennant, true},
    {"donjon_souterrain", kFortress, MasonrySkin, Finial::Crystal, true},
    {"donjon", kFortress, MasonrySkin, Finial::Lantern, true},
    {"temple_renaissance", kCloister, PlasterSkin, Finial::Pennant},
    {"temple", kCloister, PlasterSkin, Finial::Lantern},
    {"cite", kCourt, PanelSkin, Finial::Orb},
    {"ysmer", kYsmer, MasonrySkin, Finial::Crystal},
    {"", kTemplate, MasonrySkin},
};

// Run takes this off the wall and AddMerlons puts it back on top, so battlements end at the height
// that was asked for.
constexpr float kMerlonHeight = 0.13f;

// Builds walls, piers and rubble from the style that the asset's name selects. Run and Pier share
// the same stack of courses through ForEachCourse: one stretches it along the wall, the other
// turns it around an axis. Coated chooses the part and paint for each layer.
class CourseMason final : public Mason {
 public:
  explicit CourseMason(const AssetRequest& request)
      : Mason(request), style_(*std::ranges::find_if(kStyles, [&](const BuiltStyle& style) {
          // The result is dereferenced at once, so some row has to fit any name. Since "donjon"
          // also occurs in "donjon_maudit", the longer folders must come before the shorter.
          return request.NameHas(style.folder);
        })) {}

  void Run(float from, float to, float height) override {
    // Walls below full height get no merlons and keep their whole height for the courses.
    const bool battlements = style_.battlements && height >= kWallHeight;
    if (battlements) height -= kMerlonHeight;
    // Diagonal cells are longer, and so is the skin's pattern on them.
    const float stretch = CellLength() / kGroundCellSize;
    ForEachCourse(height, [&](const Course& course, float bottom, float top) {
      // A top is covered when the next course starts at least as wide. In kFortress the base ends
      // at 0.24 under a body of 0.22, so its ledge shows, while the body lies hidden under the
      // frieze's 0.23. Testing for the last course first keeps &course + 1 inside the array, and
      // this works only because the visitor gets references to the style's own courses, not
      // copies.
      const bool covered = &course != &style_.courses.back() && (&course + 1)->bottomWidth >= course.topWidth;
      AddCourse(Coated(course.coat, stretch), from, to, {course.bottomWidth, bottom}, {course.topWidth, top},
                covered);
    });
    if (battlements) AddMerlons(from, to, height);
  }

  void Pier(float at, float wallHeight, PierRole role) override {
    constexpr float kWider = 0.05f;
    const int sides = role == PierRole::Round ? 8 : 4;
    // Course widths run to the flat faces, but the lathe's radius runs to the corners. With 4
    // sides the factor is 1.414, so 0.22 + 0.05 becomes about 0.38; with 8 sides it is 1.082.
    const float toCorner = 1 / Tresk::CosF(Tresk::Pi / sides);
    const float wider = role == PierRole::Round ? 2 * kWider : kWider;
    const float height = wallHeight + (role == PierRole::Portal ? 0.32f : 0.2f);
    ForEachCourse(height, [&](const Course& course, float bottom, float top) {
      // The lowest course rises above the wall's, so that their ledges never lie in one plane.
      const float rise = &course == &style_.courses.front() && course.coat != Coat::Body ? 0.04f : 0;
      // Only this profile is raised. The next course still starts at the old top, so the two
      // overlap by the rise and leave no gap.
      const std::vector<Vector2> profile = {{(course.bottomWidth + wider) * toCorner, bottom},
                                            {(course.topWidth + wider) * toCorner, top + rise}};
      Coated(course.coat, 1).Lathe({at, 0, 0}, profile, sides);
    });
    if (role == PierRole::Door) Part({}).Paint(palette_.wood).Ball({at, height + 0.08f, 0}, 0.11f, 6);
    if (role == PierRole::Portal) AddFinial({at, height, 0});
  }

  void Rubble(float at) override {
    for (const float z : {-0.3f, -0.08f, 0.12f, 0.32f}) {
      Coated(z < 0 ? Coat::Plain : Coat::Shaded, 1)
          .Rock({at + Between(-0.16f, 0.16f), 0, z}, {0.28f, Between(0.1f, 0.2f), 0.22f}, NextSeed());
    }
  }

 private:
  template <class Visit>
  void ForEachCourse(float height, Visit visit) const {
    // What remains is the body's height, since its own entry is 0. For kFortress at height 1 that
    // is 1 - 0.35 = 0.65, with edges at 0.12, 0.77, 0.93 and 1. The height must exceed the fixed
    // courses' sum, or the body turns negative.
    for (const Course& course : style_.courses) height -= course.height;
    float bottom = 0;
    for (const Course& course : style_.courses) {
      const float top = bottom + (course.coat == Coat::Body ? height : course.height);
      visit(course, bottom, top);
      bottom = top;
    }
  }

  MeshBuilder& Coated(Coat coat, float stretch) {
    const Vector2 period{kSkinPeriod.x * stretch, kSkinPeriod.y};
    switch (coat) {
      // The paint is white because the colour comes from the skin. Stretching the period's x lets
      // the pattern repeat equally often on a longer cell.
      case Coat::Body: return Part(body_).Paint(Color::White).Wrap(period);
      case Coat::Plain: return Part(body_).Paint(Color::White);
      case Coat::Shaded: return Part(body_).Paint(Shade(Color::White, 0.8f));
      case Coat::Frieze: return Part(frieze_).Paint(Color::White).Wrap(period);
      case Coat::Tiles: return Part(tiles_).Paint(Color::White).Wrap(period);
      case Coat::Stone: return Part({}).Paint(palette_.stone);
      case Coat::Trim: return Part({}).Paint(palette_.trim);
      case Coat::Cloth: return Part({}).Paint(palette_.cloth);
      case Coat::Wood: return Part({}).Paint(palette_.wood);
      case Coat::Glow: break;
    }
    return Part(kGlowing).Paint(palette_.glow);
  }

  /// One in the middle of each cell that the stretch holds.
  void AddMerlons(float from, float to, float bottom) {
    constexpr float kHalfLength = 0.17f;
    // Counting starts at 0 and not at `from`, so merlons keep their places however a wall is
    // split. One that would stick out of the stretch is left out whole: from -0.5 to 0.5 the
    // merlon at 0 fits, from 0.1 it does not.
    for (float x = 0; x + kHalfLength <= to; x += CellLength()) {
      if (x - kHalfLength < from) continue;
      AddCourse(Coated(Coat::Plain, 1), x - kHalfLength, x + kHalfLength, {0.22f, bottom},
                {0.2f, bottom + kMerlonHeight});
    }
  }

  void AddFinial(const Vector3& base) {
    const auto above = [&](float x, float y) { return base + Vector3{x, y, 0}; };
    MeshBuilder& solid = Part({});
    MeshBuilder& glow = Part(kGlowing).Paint(palette_.glow);
    switch (style_.finial) {
      case Finial::Orb: glow.Ball(above(0, 0.14f), 0.16f); break;
      case Finial::Crystal: glow.Lathe(base, {{0.05f, 0}, {0.15f, 0.18f}, {0, 0.46f}}, 5); break;
      case Finial::Spike:
        glow.Cylinder(base, 0.2f, 0.06f, 5);
        solid.Paint(palette_.cloth).Cone(above(0, 0.06f), 0.16f, 0.55f, 5);
        break;
      case Finial::Lantern:
        glow.Cylinder(base, 0.15f, 0.22f, 6);
        solid.Paint(palette_.cloth).Cone(above(0, 0.22f), 0.17f, 0.12f, 6);
        break;
      case Finial::Pennant:
        solid.Paint(palette_.wood).Cylinder(base, 0.03f, 0.6f, 4);
        solid.Paint(palette_.cloth).Beam(above(0, 0.46f), above(0.45f, 0.46f), 0.15f, 0, 4);
        break;
    }
  }

  const BuiltStyle& style_;
  // Needs style_, so that member must stay declared above this one; palette_ belongs to the base
  // class and is ready earlier.
  const Surface body_{.texture = style_.skin(palette_), .skin = "down"};
  const Surface frieze_{.texture = FriezeSkin(palette_), .skin = "frise"};
  const Surface tiles_{.texture = RoofTileSkin(palette_), .skin = "tile"};
};

}  // namespace

std::unique_ptr<Mason> MakeCourseMason(const AssetRequest& request) {
  return std::make_unique<CourseMason>(request);
}

}  // namespace Sample
