/*
 * Draws the characters out of flat shapes layered from back to front, so the order of calls
 * decides what covers what. Shared helpers supply shoulders, head, eyes, brows and mouth, and one
 * function per character adds hair, clothes and ornaments. Portrait and FaceBadge pick that
 * function from a table indexed by Character and run it through a Sketch, which makes the same
 * drawing fit any size. In these units y grows downwards and angles run clockwise, so 180 to 360
 * degrees is an upper half.
 */
#include "sample/art/portraits.h"

#include "sample/art/sketch.h"

namespace Sample {
namespace {

// The drawings are 100 by 125, with the middle of the face near (52, 54).

constexpr Color kInk = Rgb(0x2A2024);
constexpr Color kWhite = Rgb(0xFBF7EE);
constexpr Color kGold = Rgb(0xF7C52F);
constexpr Color kMouth = Rgb(0x7A2F2C);

// The lighter box starts 7 units further right, leaving a shaded strip on the left: a half width
// of 42 gives 8 to 92 under 15 to 92. Both reach down to 160, past the drawing's edge at 125, so
// their lower corners never show.
void Shoulders(Sketch& s, const Color& cloth, float halfWidth, float top) {
  s.Ink(Shade(cloth, 0.8f)).Box({50 - halfWidth, top}, {50 + halfWidth, 160}, 22);
  s.Ink(cloth).Box({57 - halfWidth, top}, {50 + halfWidth, 160}, 22);
}

void Head(Sketch& s, const Color& skin, Vector2 radii) {
  // The neck and the shaded side of the face.
  s.Ink(Shade(skin, 0.82f)).Box({42, 66}, {59, 94}, 5).Oval({51, 54}, radii);
  // Smaller and moved right by the same 1.5, so the right edges meet and shade shows only on the
  // left: radius 22 gives 29 to 73 below and 32 to 73 above. The small oval is the ear.
  s.Ink(skin).Oval({52.5f, 53}, radii - Vector2{1.5f, 1}).Oval({51.5f - radii.x, 57}, {4, 5.5f});
  s.Ink(Shade(skin, 0.8f)).Stroke({{57, 57}, {59, 62}, {56, 63}}, 1.4f);
}

void Eye(Sketch& s, Vector2 at, Expression expression, float size = 1) {
  if (expression == Expression::Happy) {
    // An arc over the top, for an eye closed in a smile; it replaces white and pupil.
    s.Ink(kInk).Arc(at + Vector2{0, 1.5f}, Vector2{3.8f, 3.6f} * size, 190, 350, 1.8f * size);
    return;
  }
  const float pupil = expression == Expression::Worried ? 2.0f : 2.7f;
  s.Ink(kWhite).Oval(at, Vector2{4.2f, 4.4f} * size);
  // Pupil and highlight sit right of the middle, matching the turn of the head.
  s.Ink(kInk).Disc(at + Vector2{1.1f, 0.2f} * size, pupil * size);
  s.Ink(kWhite).Disc(at + Vector2{1.9f, -0.8f} * size, 0.8f * size);
}

/// `lift` raises their inner ends.
void Brows(Sketch& s, const Color& hair, float height, float lift) {
  // Smaller y is higher, so the lift is subtracted. A negative lift lowers the inner ends into a
  // frown, as DrawHask does with -3.5.
  s.Ink(hair)
      .Stroke({{41, height}, {49, height - lift}}, 2.2f)
      .Stroke({{60, height - lift}, {68, height}}, 2.2f);
}

void Features(Sketch& s, const Color& hair, Expression expression) {
  Eye(s, {45, 54}, expression);
  Eye(s, {64, 54}, expression);
  switch (expression) {
    case Expression::Neutral:
      Brows(s, hair, 46.5f, 0);
      // 30 to 150 degrees is the lower part of the oval, a slight smile; the worried mouth takes
      // the upper part, 205 to 335, and so turns down.
      s.Ink(kMouth).Arc({55, 66}, {6.5f, 3.5f}, 30, 150, 1.6f);
      break;
    case Expression::Happy:
      Brows(s, hair, 45.5f, 1);
      // The teeth go on last, along the straight upper edge of the open mouth.
      s.Ink(kMouth).Segment({55, 66}, {8, 7.5f}, 0, 180).Ink(kWhite).Box({49, 66}, {61, 68.2f}, 1);
      break;
    case Expression::Worried:
      Brows(s, hair, 47.5f, 3);
      s.Ink(kMouth).Arc({55, 72}, {6, 4}, 205, 335, 1.7f);
      break;
  }
}

void DrawAveran(Sketch& s, Expression expression) {
  constexpr Color kHair = Rgb(0x5B3420);
  Shoulders(s, Rgb(0xEE7A24), 42, 86);
  // Hair behind the head; the fringe follows after Head, and Features comes later still so that
  // hair never hides the brows.
  s.Ink(Shade(kHair, 0.8f)).Oval({49, 43}, {27, 25});
  Head(s, Rgb(0xEDB98C), {22, 26});
  s.Ink(kHair).Shape({{26, 52},
                      {21, 34},
                      {28, 22},
                      {26, 14},
                      {39, 16},
                      {46, 7},
                      {54, 14},
                      {68, 9},
                      {69, 19},
                      {82, 22},
                      {76, 30},
                      {77, 44},
                      {68, 35},
                      {62, 40},
                      {55, 33},
                      {45, 41},
                      {42, 36},
                      {34, 44},
                      {33, 53}});
  Features(s, kHair, expression);
  s.Ink(Rgb(0x8A4A1C)).Stroke({{44, 94}, {56, 108}, {66, 94}}, 1.5f);
  s.Ink(Shade(kWhite, 0.84f)).Shape({{36, 84}, {44, 92}, {35, 118}, {23, 113}});
  // A stroke 11 thick makes the band round the neck. It is drawn after the hanging end, whose top
  // it covers.
  s.Ink(kWhite).Arc({51, 80}, {17, 9}, 5, 175, 11);
  s.Ink(kGold).Star({56, 112}, 10, 6.5f, 10).Ink(Rgb(0xFFF0A8)).Disc({56, 112}, 4.5f);
}

void DrawOru(Sketch& s, Expression expression) {
  constexpr Color kHair = Rgb(0x2B2230);
  constexpr Color kTunic = Rgb(0x3FA456);
  constexpr Color kSkin = Rgb(0xB97E55);
  Shoulders(s, kTunic, 34, 88);
  s.Ink(kHair).Oval({49, 46}, {26, 27});
  s.Ink(Shade(kSkin, 0.82f)).Shape({{40, 87}, {62, 87}, {52, 104}});
  Head(s, kSkin, {20.5f, 25});
  s.Ink(kHair)
      .Segment({43, 30}, {24, 16}, -30, 150)
      .Segment({66, 30}, {9, 18}, -20, 140)
      .Oval({51, 30}, {21, 9});
  // The cap covers the hair drawn above, and the band then hides the cap's lower edge.
  s.Ink(kTunic).Segment({50, 38}, {27, 23}, 175, 355).Ink(Rgb(0x9BE08A)).Stroke({{24, 40}, {77, 36}}, 4);
  Features(s, kHair, expression);
  s.Ink(Rgb(0x9BE08A)).Stroke({{39, 88}, {52, 105}, {63, 88}}, 3);
  // The braid: links sway 1.5 to either side and alternate in shade. They are 11 tall but only 7
  // apart, so each overlaps the one before. Link 0 lies at (24.5, 66) and link 6 at (29.9, 108).
  for (int link = 0; link < 7; ++link) {
    const auto step = static_cast<float>(link);
    const bool odd = link % 2 != 0;
    s.Ink(Shade(kHair, odd ? 1.7f : 1.2f))
        .Oval({26 + step * 0.9f + (odd ? 1.5f : -1.5f), 66 + step * 7}, {6, 5.5f});
  }
  s.Ink(kHair).Shape({{29, 114}, {35, 114}, {38, 125}, {26, 125}}).Ink(kGold).Box({27, 111}, {37, 115}, 1.5f);
}

void DrawVek(Sketch& s, Expression expression) {
  constexpr Color kHair = Rgb(0xB5652E);
  constexpr Color kRobe = Rgb(0x3C78D8);
  Shoulders(s, kRobe, 36, 86);
  s.Ink(kHair).Oval({50, 50}, {28, 17});
  Head(s, Rgb(0xF6D2AE), {24, 24});
  Features(s, kHair, expression);
  s.Ink(Rgb(0xF0917A, 0.45f)).Disc({39, 65}, 3.8f).Disc({69, 65}, 3.2f);
  // Rings centred on the eyes that Features places at x 45 and 64; move them together.
  s.Ink(Rgb(0x6B4A1E)).Ring({45, 54.5f}, 7.2f, 1.4f).Ring({64, 54.5f}, 7.2f, 1.4f);
  // Still in the ink of the rings. The bridge fills the gap between them, from 45 + 7.2 to 64 -
  // 7.2.
  s.Stroke({{52.5f, 54}, {56.5f, 54}}, 1.4f).Stroke({{37.5f, 54}, {29, 52}}, 1.4f);
  s.Ink(Shade(kRobe, 0.68f))
      .Oval({51, 35}, {38, 7})
      .Ink(Shade(kRobe, 0.9f))
      .Segment({51, 34}, {24, 23}, 180, 360);
  // The gold band hides the seam between brim and crown.
  s.Ink(kGold).Box({27.5f, 29}, {74.5f, 34}, 1.5f).Disc({51, 10}, 3);
  s.Ink(kWhite).Shape({{38, 84}, {51, 89}, {43, 96}}).Shape({{64, 84}, {51, 89}, {59, 96}});
  s.Ink(kWhite).Box({57, 100}, {89, 130}, 2).Ink(Rgb(0x8C3B2A)).Box({54, 103}, {86, 130}, 2);
  s.Ink(kGold).Star({71, 115}, 6, 2.5f, 4);
}

// Uses none of the shared body helpers and shows a single eye, enlarged 1.6 times.
void DrawQuolo(Sketch& s, Expression expression) {
  constexpr Color kFeathers = Rgb(0xFAD236);
  constexpr Color kBeak = Rgb(0xEF7B22);
  s.Ink(Shade(kFeathers, 0.8f)).Shape({{24, 98}, {2, 92}, {9, 104}, {2, 112}, {26, 116}});
  s.Ink(kBeak)
      .Stroke({{48, 44}, {36, 26}}, 5)
      .Stroke({{51, 44}, {48, 22}}, 5)
      .Stroke({{54, 44}, {59, 27}}, 5);
  s.Ink(kFeathers).Oval({48, 104}, {31, 32}).Disc({52, 62}, 24);
  s.Ink(Rgb(0xFFF1B0)).Oval({58, 110}, {18, 23});
  // The wing is lifted by 12 units when happy.
  s.Ink(Shade(kFeathers, 0.84f)).Oval({32, expression == Expression::Happy ? 94.0f : 106.0f}, {13, 20});
  // Opens the beak for any mood but neutral: the lower tip drops from 66 to 72 and the upper one
  // rises from 65 to 62.
  const float gape = expression == Expression::Neutral ? 0 : 6;
  s.Ink(Shade(kBeak, 0.8f)).Shape({{70, 64}, {86, 66 + gape}, {69, 73}});
  s.Ink(kBeak).Shape({{71, 55}, {93, 65 - gape / 2}, {68, 67}});
  Eye(s, {58, 57}, expression, 1.6f);
  if (expression == Expression::Worried) s.Ink(kInk).Stroke({{50, 49}, {62, 44}}, 2.2f);
}

// Takes an expression only to fit the table's function type; all three give the same picture.
void DrawHask(Sketch& s, Expression) {
  constexpr Color kIron = Rgb(0x767C88);
  constexpr Color kRed = Rgb(0x8E2428);
  constexpr Color kBeard = Rgb(0x4A4448);
  Shoulders(s, kRed, 47, 84);
  s.Ink(Shade(kRed, 0.65f)).Shape({{20, 66}, {82, 66}, {68, 96}, {34, 96}});
  Head(s, Rgb(0xD9AE8E), {22, 27});
  Eye(s, {45, 54}, Expression::Neutral, 0.8f);
  Eye(s, {64, 54}, Expression::Neutral, 0.8f);
  Brows(s, kInk, 48, -3.5f);
  s.Ink(kBeard)
      .Shape({{46, 75}, {63, 75}, {55, 92}})
      .Stroke({{43, 73}, {47, 66}, {56, 65}, {64, 66}, {67, 73}}, 3.4f);
  s.Ink(kMouth).Stroke({{50, 71}, {61, 70}}, 1.5f);
  s.Ink(kRed).Segment({48, 22}, {19, 19}, 150, 340);
  s.Ink(kIron).Segment({51, 42}, {26, 26}, 180, 360).Shape({{25, 41}, {35, 41}, {34, 68}, {24, 62}});
  s.Ink(Shade(kIron, 1.3f)).Box({23, 38}, {80, 43}, 2).Ink(kGold).Star({56, 29}, 6, 2.5f, 4);
  // 370 rather than 10, because the angles are interpolated: going from 190 to 10 would sweep back
  // through the lower half.
  s.Ink(kIron).Segment({17, 104}, {16, 18}, 170, 350).Segment({83, 104}, {16, 18}, 190, 370);
  s.Ink(kGold).Stroke({{32, 100}, {51, 110}, {69, 100}}, 2).Ink(Rgb(0xBFE8F5)).Disc({51, 113}, 5.5f);
  s.Ink(kGold).Ring({51, 113}, 6, 1.8f);
}

// The table's entries must stay in the order of Character, whose value is the index. Only
// FaceBadge uses the ground colour.
struct Likeness {
  void (*draw)(Sketch&, Expression) = nullptr;
  Color ground;
};

/// By Character.
constexpr Likeness kLikenesses[] = {{DrawAveran, Rgb(0xF9C98A)},
                                    {DrawOru, Rgb(0xB4E3A8)},
                                    {DrawVek, Rgb(0xB2D4F7)},
                                    {DrawQuolo, Rgb(0x8FD0D8)},
                                    {DrawHask, Rgb(0xD8A0A0)}};

}  // namespace

Image Portrait(Character character, Expression expression, int width) {
  // Whole-number division: a width of 200 gives 250, and 101 gives 126.
  Image image(width, width * 5 / 4);
  Sketch sketch(image, 100);
  kLikenesses[static_cast<int>(character)].draw(sketch, expression);
  return image;
}

Image FaceBadge(Character character, int diameter) {
  const Likeness& likeness = kLikenesses[static_cast<int>(character)];
  Image image(diameter, diameter, likeness.ground);
  // Shows 92 units from (5, 6), so the middle of the badge falls on (51, 52), close to the middle
  // of the head.
  Sketch sketch(image, 92, {5, 6});
  likeness.draw(sketch, Expression::Neutral);

  const float radius = static_cast<float>(diameter) / 2;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      // Cuts the disc with an edge one pixel soft. At diameter 64, alpha is 1 up to 30.5 pixels
      // from the middle, 0.5 at 31 and 0 from 31.5. It overwrites alpha, so it has to follow the
      // drawing.
      image.At(x, y).a =
          Tresk::Saturate(radius - 0.5f - Length(Vector2{x + 0.5f - radius, y + 0.5f - radius}));
    }
  }
  return image;
}

}  // namespace Sample
