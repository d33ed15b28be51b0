#pragma once

#include <map>
#include <string>
#include <vector>

#include "sample/generator/source_file.h"

namespace Sample {

/// A page or an item of a layout source, with its variables, loops and pieces worked out.
struct LayoutElement {
  const SourceLine* line = nullptr;
  std::string kind;
  std::vector<std::string> words;  ///< Its name, and then its rectangle if it has one.
  std::map<std::string, std::string> options;
  std::vector<LayoutElement> children;
};

/// The pages of the lines of all layout sources (sample/sources/layouts/README.md), which they point into.
std::vector<LayoutElement> ExpandLayouts(const SourceLines& lines);

}  // namespace Sample
