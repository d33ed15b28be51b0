/*
 * Paints portraits, badges, statues, buttons and signs, each with a function that gets a canvas
 * and may read its variant. The table at the end ties a sprite's name to its function. Shapes
 * drawn with the pen use units of a hundredth of the canvas width, with y growing downwards, while
 * calls on the image itself use pixels. Later shapes cover earlier ones, so the order of the calls
 * decides what is seen.
 */
#include "sample/art/emblems.h"
#include "sample/art/portraits.h"
#include "sample/art/typeface.h"
#include "sample/interface/sprites.h"

namespace Sample {
namespace {

// The position of the name becomes the Character, so the list has to follow the order of that
// enum.
Character ToCharacter(const Canvas& c, std::string_view name) {
  return Character{c.line.ToChoice(name, {"AVERAN", "ORU", "VEK", "QUOLO", "HASK"})};
}

/// The variant counts the keys and the statues from 1.
int EmblemIndex(const Canvas& c) { return c.line.ToChoice(c.variant, {"1", "2", "3", "4"}); }

/// "portrait:ORU_2". Hask's place is on the right, so he looks the other way.
void PortraitSprite(const Canvas& c) {
  const std::vector<std::string> words = Split(c.variant, '_');
  const Character character = ToCharacter(c, words.front());
  const Image portrait =
      Portrait(character, Expression{c.line.ToChoice(words.back(), {"1", "2", "3"})}, c.image.Width());
  for (int y = 0; y < portrait.Height(); ++y) {
    for (int x = 0; x < portrait.Width(); ++x) {
      // Mirrored for Hask: in a portrait 100 pixels wide, column 0 lands in column 99.
      c.image.Blend(character == Character::Hask ? portrait.Width() - 1 - x : x, y, portrait.At(x, y));
    }
  }
}

void Badge(const Canvas& c) {
  c.image.Draw(FaceBadge(ToCharacter(c, c.variant), c.image.Width()), 0, 0);
  c.Pen().Ink(Ink::kCream).Ring({50, 50}, 47, 5);
}

/// White without a variant.
void Key(const Canvas& c) {
  const auto draw = [&c](float thickness, const Color& color) {
    c.Pen()
        .Ink(color)
        .Ring({33, 33}, 17, thickness)
        .Stroke({{47, 47}, {83, 83}, {74, 91}}, thickness)
        .Stroke({{66, 66}, {56, 76}}, thickness);
  };
  // The thicker dark key goes first and shows as an outline around the coloured one. A white key
  // gets none.
  if (!c.variant.empty()) draw(16, Ink::kDark);
  draw(11, c.variant.empty() ? Color::White : kEmblems[EmblemIndex(c)].color);
}

// The eyes lie at 50 - apart and 50 + apart, so 13 puts them at 37 and 63. The pen is left with
// dark ink: whatever is drawn next has to set its own.
void Eyes(Sketch& s, float height, float apart, float radius) {
  for (const float x : {50 - apart, 50 + apart}) {
    s.Ink(Ink::kCream).Disc({x, height}, radius).Ink(Ink::kDark).Disc({x, height}, radius * 0.55f);
  }
}

// The first shapes take the ink that Statue has set, which gives the body the emblem's colour. The
// other animals do the same.
void Fox(Sketch& s) {
  s.Oval({50, 66}, {19, 20}).Shape({{24, 4}, {42, 20}, {58, 20}, {76, 4}, {79, 40}, {50, 62}, {21, 40}});
  s.Ink(Ink::kCream).Shape({{25, 42}, {50, 46}, {75, 42}, {50, 61}}).Ink(Ink::kDark).Disc({50, 57}, 4);
  Eyes(s, 34, 13, 5);
}

void Frog(Sketch& s) {
  s.Oval({50, 54}, {33, 26})
      .Disc({33, 28}, 13)
      .Disc({67, 28}, 13)
      .Oval({20, 72}, {13, 9})
      .Oval({80, 72}, {13, 9});
  s.Ink(Ink::kDark).Arc({50, 46}, {21, 11}, 20, 160, 3);
  Eyes(s, 27, 17, 8);
}

void Owl(Sketch& s) {
  s.Oval({50, 50}, {28, 34}).Shape({{22, 6}, {50, 22}, {78, 6}, {76, 40}, {24, 40}});
  Eyes(s, 36, 13, 11.5f);
  s.Ink(Ink::kGold).Shape({{44, 46}, {56, 46}, {50, 58}});
}

void Hare(Sketch& s) {
  s.Oval({50, 70}, {22, 16}).Oval({50, 50}, {21, 17}).Oval({39, 21}, {7, 20}).Oval({61, 21}, {7, 20});
  s.Ink(Ink::kDark).Shape({{46, 55}, {54, 55}, {50, 60}});
  Eyes(s, 47, 10, 5);
}

void Statue(const Canvas& c) {
  constexpr void (*kAnimals[])(Sketch&) = {Fox, Frog, Owl, Hare};
  const int index = EmblemIndex(c);
  // The same index picks animal and colour: variant "3" gives index 2, the owl, in the colour of
  // key 3.
  kAnimals[index](c.Pen().Ink(kEmblems[index].color));
  // Painted after the animal, so that the base hides its lower end.
  c.Pen().Ink(Rgb(0xB9B4AC)).Box({20, 79}, {80, 94}, 4);
}

void Stone(const Canvas& c) {
  c.Pen().Ink(Rgb(0x8A8782)).Shape({{12, 66}, {22, 30}, {50, 16}, {80, 28}, {90, 64}, {72, 86}, {28, 86}});
  // Reuses the three upper corners of the outline, so the lighter face ends flush with the stone's
  // edge.
  c.Pen().Ink(Rgb(0xBDB9B2)).Shape({{22, 30}, {50, 16}, {80, 28}, {66, 52}, {34, 54}});
}

void Spark(const Canvas& c) {
  c.Pen().Shape({{50, 0}, {84, 50}, {50, 100}, {16, 50}});
  c.Pen().Ink(Shade(Color::White, 0.75f)).Shape({{50, 0}, {84, 50}, {50, 100}});
}

/// Points down.
void Marker(const Canvas& c) {
  c.Pen().Ink(Ink::kDark).Shape({{2, 4}, {50, 24}, {98, 4}, {50, 98}});
  c.Pen().Shape({{16, 17}, {50, 32}, {84, 17}, {50, 84}});
}

/// Points left, from its right edge.
void Pointer(const Canvas& c) { c.Pen().Shape({{2, 50}, {98, 4}, {98, 96}}); }

/// Round, with its tail at the bottom: in the middle, or with a variant at that hundredth of the width.
void Bubble(const Canvas& c) {
  // The second number is the canvas height in units of its width: at 100 by 130 pixels the tip
  // lies at y = 130, the bottom edge.
  const Vector2 tip{c.variant.empty() ? 50 : c.line.ToNumber(c.variant), 100 * c.Size().y / c.Size().x};
  c.Pen()
      .Ink(Ink::kGold)
      .Shape({{30, 84}, {70, 84}, tip})
      .Disc({50, 50}, 49)
      .Ink(Ink::kPlum)
      .Disc({50, 50}, 44);
}

Color PadButtonColor(const Canvas& c) {
  constexpr Color kColors[] = {Rgb(0x3FA34D), Rgb(0xD2452F), Rgb(0x3578D0), Rgb(0xD9A21B)};
  return kColors[c.line.ToChoice(c.variant, {"A", "B", "X", "Y"})];
}

/// A wide one has the button at its left end, and a dark plate for a text beside it.
void PadButton(const Canvas& c) {
  // Half the height, so the button sits at the left end however wide the canvas is. At 120 by 40
  // pixels it is centred on (20, 20) with a radius of 16.8.
  const float radius = c.Size().y / 2;
  c.image.Rectangle({}, c.Size(), WithAlpha(Ink::kDark, 0.8f), radius);
  c.image.Disc({radius, radius}, radius * 0.84f, PadButtonColor(c));
  Typeface(Typeface::Weight::Bold, c.image.Height() * 2 / 3)
      .Write(c.image, c.variant, {radius, radius}, Color::White);
}

void Bumper(const Canvas& c) {
  c.image.Rectangle({}, c.Size(), Ink::kCream, c.Size().y / 3);
  Typeface(Typeface::Weight::Bold, c.image.Height() * 4 / 5)
      .Write(c.image, c.variant, c.Size() / 2, Ink::kDark);
}

void Pause(const Canvas& c) { c.Pen().Box({16, 10}, {42, 90}, 6).Box({58, 10}, {84, 90}, 6); }

void Eye(const Canvas& c) {
  // Both lids have radius 53, about centres 26 below and above the middle. They reach up to y = 23
  // and down to y = 77, and meet near x = 4 and x = 96.
  c.Pen().Arc({50, 76}, {53, 53}, 210, 330, 8).Arc({50, 24}, {53, 53}, 30, 150, 8).Disc({50, 50}, 15);
}

void Music(const Canvas& c) {
  c.Pen().Stroke({{36, 74}, {36, 22}, {80, 12}, {80, 66}}, 9).Disc({25, 76}, 15).Disc({69, 68}, 15);
}

void Sound(const Canvas& c) {
  c.Pen().Shape({{6, 36}, {26, 36}, {50, 14}, {50, 86}, {26, 64}, {6, 64}});
  c.Pen().Arc({50, 50}, {20, 20}, -45, 45, 8).Arc({50, 50}, {40, 40}, -45, 45, 8);
}

void Footprints(const Canvas& c) {
  c.Pen().Oval({30, 50}, {13, 22}).Disc({31, 85}, 10).Oval({70, 26}, {13, 22}).Disc({69, 61}, 10);
}

void Slash(const Canvas& c) { c.Pen().Stroke({{12, 88}, {88, 12}}, 11); }

constexpr SpriteRecipe kSprites[] = {
    {"portrait", PortraitSprite},
    {"badge", Badge},
    {"key", Key},
    {"statue", Statue},
    {"stone", Stone},
    {"spark", Spark},
    {"marker", Marker},
    {"pointer", Pointer},
    {"bubble", Bubble},
    {"pad_button", PadButton},
    {"bumper", Bumper},
    {"pause", Pause},
    {"eye", Eye},
    {"music", Music},
    {"sound", Sound},
    {"footprints", Footprints},
    {"slash", Slash},
};

}  // namespace

SpriteRecipes HudSprites() { return kSprites; }

}  // namespace Sample
