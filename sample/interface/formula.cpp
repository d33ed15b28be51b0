/*
 * Works out a formula in one pass from left to right, by recursive descent. Sum calls Product,
 * Product calls Factor, and Factor goes back to Sum for a bracket, so * / % bind tighter than +
 * and -. With W = 1280 and w = 200, "(W-w)/2+10" gives 1080 / 2 + 10 = 550.
 */
#include "sample/interface/formula.h"

#include <charconv>
#include <cmath>

namespace Sample {
namespace {

struct FormulaReader {
  bool Take(char symbol) {
    const bool found = rest.starts_with(symbol);
    if (found) rest.remove_prefix(1);
    return found;
  }

  float Sum() {
    for (float value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  float Product() {
    for (float value = Factor();;) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else if (Take('%')) {
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  float Factor() {
    if (Take('-')) return -Factor();
    if (Take('W')) return sizes.parent.x;
    if (Take('H')) return sizes.parent.y;
    if (Take('w')) return sizes.own.x;
    if (Take('h')) return sizes.own.y;
    if (Take('(')) {
      const float value = Sum();
      return Take(')') ? value : NAN;
    }
    // Stays NAN where no number can be read, and NAN carries through the arithmetic to the check
    // in Evaluate.
    float value = NAN;
    rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
    return value;
  }

  std::string_view rest;
  const FormulaSizes& sizes;
};

}  // namespace

float Evaluate(const SourceLine& line, std::string_view formula, const FormulaSizes& sizes) {
  FormulaReader reader{formula, sizes};
  const float value = reader.Sum();
  // Unread text, such as the bracket in "2)", is a mistake too.
  if (!reader.rest.empty() || !std::isfinite(value))
    line.Fail("cannot work out \"" + std::string(formula) + "\"");
  return value;
}

}  // namespace Sample
