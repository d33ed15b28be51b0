#pragma once

#include <map>
#include <string>
#include <vector>

#include "sample/art/image.h"
#include "sample/generator/source_file.h"

namespace Authoring {
class PackageWriter;
}

namespace Sample {

/// The pictures of one UI package. Each sprite is painted once for every size at which layouts show it.
class SpriteAtlas {
 public:
  /// The name keeps its frames apart from those of other packages.
  explicit SpriteAtlas(std::string name) : name_(std::move(name)) {}

  /// `sprite` is "name" or "name:variant"; `fineness` is pixels to a design pixel. Returns the frame's name.
  std::string Add(const SourceLine& line, const std::string& sprite, int width, int height, float fineness);

  /// Adds as many textures and sprite sets as the frames need, and returns the names of the sets.
  std::vector<std::string> WriteTo(Authoring::PackageWriter& package) const;

 private:
  std::string name_;
  std::map<std::string, Image> frames_;
};

}  // namespace Sample
