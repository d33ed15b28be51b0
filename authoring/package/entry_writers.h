#pragma once

#include "authoring/package/animation_sources.h"
#include "authoring/package/graphics_sources.h"
#include "authoring/package/interface_sources.h"
#include "authoring/package/mesh_source.h"
#include "authoring/package/particle_sources.h"
#include "authoring/package/record_writer.h"
#include "authoring/package/scene_sources.h"

namespace Authoring {

// Each writes the record of one type of entry, with all that it leads to.
void WriteEntry(EntryParts& entry, const TextureSource& source);
void WriteEntry(EntryParts& entry, const ShaderSource& source);
void WriteEntry(EntryParts& entry, const MaterialSource& source);
void WriteEntry(EntryParts& entry, const MeshSource& source);
void WriteEntry(EntryParts& entry, const SkeletonSource& source);
void WriteEntry(EntryParts& entry, const ClipSource& source);
void WriteEntry(EntryParts& entry, const AnimationSystemSource& source);
void WriteEntry(EntryParts& entry, const PhysicSystemSource& source);
void WriteEntry(EntryParts& entry, const PackageLevelSource& source);
void WriteEntry(EntryParts& entry, const SubLevelSource& source);
void WriteEntry(EntryParts& entry, const GoModelSource& source);
void WriteEntry(EntryParts& entry, const ParticleSystemSource& source);
void WriteEntry(EntryParts& entry, const FontSource& source);
void WriteEntry(EntryParts& entry, const SpriteSetSource& source);
inline void WriteEntry(EntryParts&, const MorphSource&) {}

/// Writes the offset of a list of properties. The owner decides which references can be stored, and where.
void WriteProperties(RecordWriter& record, const Properties& properties, Tresk::PropertyOwner owner);
/// The fields that bones and the nodes of sub-levels share.
void WriteNode(RecordWriter& record, const NodeSource& node);

}  // namespace Authoring
