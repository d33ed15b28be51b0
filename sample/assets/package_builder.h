#pragma once

#include <string>
#include <string_view>

#include "authoring/package/package_writer.h"
#include "sample/art/model.h"

namespace Sample {

/// A package being filled. An entry can refer only to earlier ones of its own package, so each operation
/// first adds, once, whatever its entry needs. Those that return a text return the entry's name.
class PackageBuilder {
 public:
  /// From sample/shaders/<name>.glsl.
  std::string AddShader(std::string_view name);
  /// Equal textures share one entry.
  std::string AddTexture(const Authoring::TextureSource& texture);
  std::string AddMaterial(const Surface& surface);
  /// The mesh, with its materials and skeleton.
  std::string AddMesh(const std::string& name, const Model& model);
  /// A game-object resource under that name.
  void AddModel(const std::string& name, const Model& model);

  Authoring::PackageWriter writer;

 private:
  std::string AddClips(const std::string& name, const Model& model);
};

Authoring::ShaderSource LoadShader(std::string_view name);

}  // namespace Sample
