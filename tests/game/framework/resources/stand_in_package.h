/*
 * Builds a full package from the few resources a test cares about, by walking the asset table and
 * filling each gap with a minimal resource of the right kind.
 */
#pragma once

#include "authoring/byte_writer.h"
#include "authoring/package/package_writer.h"
#include "game/framework/resources/asset_table.h"

namespace Testing {

/// Adds an empty resource for every asset of the package that the writer still lacks, except `omitted`.
inline Authoring::Bytes CompletePackage(Authoring::PackageWriter writer, int package,
                                        int omitted = Asset::kNone) {
  // The writer is a by-value parameter, so the additions stay out of the caller's copy. A resource
  // the test wrote under an asset's name is kept, and `omitted` only stops the filler: it does not
  // remove what the writer already holds.
  for (int asset = 0; asset < Asset::kCount; ++asset) {
    const AssetInfo& info = AssetTable()[asset];
    if (info.package != package || asset == omitted || writer.Contains(info.name)) continue;
    switch (info.kind) {
      case AssetKind::FontOrAnimation: writer.Add(info.name, Authoring::ClipSource{}); break;
      case AssetKind::GameObject: writer.Add(info.name, Authoring::GoModelSource{}); break;
      case AssetKind::ParticleSystem: writer.Add(info.name, Authoring::ParticleSystemSource{}); break;
      case AssetKind::Material: writer.Add(info.name, Authoring::MaterialSource{}); break;
      case AssetKind::Texture:
        writer.Add(info.name, Authoring::TextureSource::Solid(4, 4, {1, 0.5f, 0, 1}));
        break;
    }
  }
  return writer.Build();
}

}  // namespace Testing
