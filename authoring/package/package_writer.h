#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "authoring/package/animation_sources.h"
#include "authoring/package/graphics_sources.h"
#include "authoring/package/interface_sources.h"
#include "authoring/package/mesh_source.h"
#include "authoring/package/particle_sources.h"
#include "authoring/package/scene_sources.h"

namespace Authoring {

enum class Packing { Plain, Compressed };

/// Builds a resource package. Entries keep the order in which they are added, and an entry can refer only to
/// earlier ones. An empty name in a source refers to nothing.
///   PackageWriter package;
///   package.Add("texture/sand", TextureSource::Solid(4, 4, sand));
///   package.Add("sprites/ground", SpriteSetSource{"texture/sand", {{"whole"}}});
///   std::vector<uint8_t> file = package.Build();
class PackageWriter {
 public:
  PackageWriter& Add(const std::string& name, const TextureSource& source);
  PackageWriter& Add(const std::string& name, const ShaderSource& source);
  PackageWriter& Add(const std::string& name, const MaterialSource& source);
  PackageWriter& Add(const std::string& name, const MeshSource& source);
  PackageWriter& Add(const std::string& name, const SkeletonSource& source);
  PackageWriter& Add(const std::string& name, const MorphSource& source);
  PackageWriter& Add(const std::string& name, const ClipSource& source);
  PackageWriter& Add(const std::string& name, const AnimationSystemSource& source);
  PackageWriter& Add(const std::string& name, const PhysicSystemSource& source);
  PackageWriter& Add(const std::string& name, const PackageLevelSource& source);
  PackageWriter& Add(const std::string& name, const SubLevelSource& source);
  PackageWriter& Add(const std::string& name, const GoModelSource& source);
  PackageWriter& Add(const std::string& name, const ParticleSystemSource& source);
  PackageWriter& Add(const std::string& name, const FontSource& source);
  PackageWriter& Add(const std::string& name, const SpriteSetSource& source);

  bool Contains(const std::string& name) const { return types_.contains(name); }

  /// What will not load as it was meant: references to no earlier entry or to one of another type, names used
  /// twice, values that the format cannot hold. The entries are written all the same.
  const std::vector<std::string>& Problems() const { return problems_; }

  /// The bytes of the file. Compression is left out for any item that it does not make smaller.
  std::vector<uint8_t> Build(Packing packing = Packing::Plain) const;

 private:
  struct Entry {
    std::string name;
    Tresk::ResourceType type{};
    uint32_t recordOffset = 0;
    uint32_t dataOffset = 0;
  };

  template <class Source>
  PackageWriter& AddEntry(const std::string& name, Tresk::ResourceType type, const Source& source);
  std::vector<uint8_t> BuildTable() const;

  std::vector<Entry> entries_;
  std::map<std::string, Tresk::ResourceType> types_;
  std::vector<uint8_t> records_;
  std::vector<uint8_t> data_;
  std::vector<std::string> problems_;
};

}  // namespace Authoring
