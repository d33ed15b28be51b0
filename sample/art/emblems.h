#pragma once

#include <array>
#include <string_view>

#include "sample/art/image.h"

namespace Sample {

/// What tells the four keys apart, and the four statues: in models, icons, texts and level sources alike.
struct Emblem {
  std::string_view key;
  std::string_view statue;
  Color color;
};

inline constexpr std::array<Emblem, 4> kEmblems = {{
    {"red", "fox", Rgb(0xE5483C)},
    {"green", "frog", Rgb(0x45C05A)},
    {"blue", "owl", Rgb(0x3F8CF0)},
    {"gold", "hare", Rgb(0xF7C52F)},
}};

struct Sigil {
  std::string_view name;
  std::string_view glyph;
};

/// The signs on clues and plates. A clue counts them from 1, a plate from 0.
inline constexpr std::array<Sigil, 15> kSymbols = {{
    {"sun", "☀"},
    {"moon", "☾"},
    {"star", "★"},
    {"wave", "≈"},
    {"clover", "♣"},
    {"diamond", "♦"},
    {"heart", "♥"},
    {"leaf", "♠"},
    {"peak", "▲"},
    {"ring", "◎"},
    {"square", "■"},
    {"cross", "✚"},
    {"note", "♪"},
    {"bolt", "⚡"},
    {"snow", "❄"},
}};

}  // namespace Sample
