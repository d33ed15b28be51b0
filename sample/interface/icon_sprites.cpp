/*
 * Paints plain signs such as arrows, a tick and a lock with the canvas's pen, on a square of about
 * 100 units. None of the functions reads a variant, so each name in the table stands for a single
 * picture. Dark details are drawn after the body, which would otherwise cover them.
 */
#include "sample/interface/sprites.h"

namespace Sample {
namespace {

void Back(const Canvas& c) {
  c.Pen().Stroke({{46, 22}, {18, 50}, {46, 78}}, 14).Stroke({{20, 50}, {84, 50}}, 14);
}

void Next(const Canvas& c) {
  // Mirrors Back: each x becomes 100 - x, so a change to one arrow belongs in both.
  c.Pen().Stroke({{54, 22}, {82, 50}, {54, 78}}, 14).Stroke({{16, 50}, {80, 50}}, 14);
}

void Play(const Canvas& c) { c.Pen().Shape({{26, 14}, {88, 50}, {26, 86}}); }

void Tick(const Canvas& c) { c.Pen().Stroke({{16, 54}, {40, 78}, {84, 24}}, 15); }

void Cross(const Canvas& c) { c.Pen().Stroke({{22, 22}, {78, 78}}, 15).Stroke({{78, 22}, {22, 78}}, 15); }

void Lock(const Canvas& c) {
  // The box hides the lower part of the ring, which leaves a shackle.
  c.Pen().Ring({50, 34}, 19, 10).Box({18, 42}, {82, 92}, 9).Ink(Ink::kDark).Stroke({{50, 60}, {50, 75}}, 11);
}

void Book(const Canvas& c) {
  c.Pen().Shape({{4, 18}, {28, 16}, {47, 26}, {47, 86}, {28, 77}, {4, 79}});
  c.Pen().Shape({{96, 18}, {72, 16}, {53, 26}, {53, 86}, {72, 77}, {96, 79}});
}

void Compass(const Canvas& c) { c.Pen().Ring({50, 50}, 33, 7).Star({50, 50}, 50, 15, 4); }

void Mouse(const Canvas& c) {
  c.Pen().Box({24, 8}, {76, 92}, 26);
  c.Pen().Ink(Ink::kDark).Stroke({{26, 44}, {74, 44}}, 4).Stroke({{50, 10}, {50, 44}}, 4);
}

void Pad(const Canvas& c) {
  c.Pen().Stroke({{17, 68}, {26, 40}, {74, 40}, {83, 68}}, 30).Box({25, 40}, {75, 64});
  c.Pen().Ink(Ink::kDark).Stroke({{21, 46}, {37, 46}}, 6).Stroke({{29, 38}, {29, 54}}, 6);
  c.Pen().Ink(Ink::kDark).Disc({66, 51}, 5).Disc({76, 41}, 5);
}

constexpr SpriteRecipe kSprites[] = {
    {"back", Back}, {"next", Next}, {"play", Play},       {"tick", Tick},   {"cross", Cross},
    {"lock", Lock}, {"book", Book}, {"compass", Compass}, {"mouse", Mouse}, {"pad", Pad},
};

}  // namespace

SpriteRecipes IconSprites() { return kSprites; }

}  // namespace Sample
