#pragma once

#include <string_view>

#include "engine/core/math/vector.h"
#include "sample/generator/source_file.h"

namespace Sample {

/// The sizes that a formula knows as W and H, and as w and h.
struct FormulaSizes {
  Tresk::Vector2 parent;
  Tresk::Vector2 own;
};

/// The value of a word such as "(W-w)/2+10". A malformed one is a mistake of that line.
float Evaluate(const SourceLine& line, std::string_view formula, const FormulaSizes& sizes);

}  // namespace Sample
