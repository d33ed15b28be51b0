/*
 * Writes a particle system as a record with a list of layers and an optional list of events. Each
 * layer holds its own emitter and affectors, which share one module layout and store their
 * properties as those of a particle module.
 */
#include "authoring/package/particle_sources.h"

#include "authoring/package/entry_writers.h"

namespace Authoring {

namespace {

using namespace Tresk::PackageFormat;
using Tresk::ResourceType;

void WriteModule(RecordWriter& record, const ParticleModuleSource& source) {
  record.Name(source.typeName);
  record.Name(source.name);
  WriteProperties(record, source.properties, Tresk::PropertyOwner::ParticleModule);
}

void WriteLayer(RecordWriter& record, const ParticleLayerSource& layer) {
  record.Enum(layer.kind);
  record.Name(layer.name);
  // The same field names a mesh or a material; the kind decides which type the reference is
  // checked against.
  record.Reference(layer.material, layer.kind == Tresk::ParticleKind::Mesh ? ResourceType::RenderMesh
                                                                           : ResourceType::RenderMaterial);
  record.Optional(layer.emitter, kParticleModuleSize, WriteModule);
  record.List(layer.affectors, kParticleModuleSize, WriteModule);
}

void WriteEvent(RecordWriter& record, const ParticleEventSource& event) {
  record.F32(event.time);
  record.Enum(event.action);
  record.Enum(event.targetKind);
  record.Name(event.targetName);
}

}  // namespace

void WriteEntry(EntryParts& entry, const ParticleSystemSource& source) {
  RecordWriter record(entry, kParticleSystemSize);
  record.SkipWords(1);
  record.Name(record.NameOrEntryName(source.name));
  record.U32(source.spriteQuadPoolSize);
  record.U32(source.meshPoolSize);
  record.Bool(source.localSpace);
  record.List(source.layers, kParticleLayerSize, WriteLayer);
  // Without events the word is marked absent, and no empty list is created behind it.
  source.events.empty() ? record.Absent()
                        : record.FollowList().List(source.events, kParticleEventSize, WriteEvent);
}

}  // namespace Authoring
