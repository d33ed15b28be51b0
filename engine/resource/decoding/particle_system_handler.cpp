/*
 * Decodes a particle system: the sizes of its pools, its layers and its timed events. Each layer
 * has an optional emitter and a list of affectors, which share one stored form and so one
 * function, DecodeModule. The braced initializers run from left to right, so the order of the
 * members is also the order in which the fields are read.
 */
#include "engine/resource/decoding/description_decoding.h"
#include "engine/resource/decoding/record_reader.h"
#include "engine/resource/decoding/resource_handlers.h"
#include "engine/resource/records/particle_system_resource.h"

namespace Tresk {

namespace {

using namespace PackageFormat;

// Serves both the sprite and the mesh pool, which have the same upper limit; a size of 0 is
// accepted.
uint32_t DecodePoolSize(RecordReader& record) {
  const uint32_t size = record.U32();
  record.Check(size <= ParticleSystemResource::kMaxPoolSize, "a particle pool is too large");
  return size;
}

ParticleModuleDefinition DecodeModule(RecordReader& record) {
  return {.typeName = record.Name(),
          .name = record.Name(),
          .properties = DecodeProperties(record, PropertyOwner::ParticleModule)};
}

ParticleLayerDefinition DecodeLayer(RecordReader& record) {
  ParticleLayerDefinition layer{.kind = ParticleKind{record.U32()}};
  record.Check(layer.kind <= ParticleKind::Mesh, "a layer's kind of particle is unknown");
  layer.name = record.Name();
  // The same stored field names a mesh or a material, depending on the kind, so exactly one of
  // them is read. An unknown kind takes the second branch, where the damage already reported makes
  // the reference null.
  if (layer.kind == ParticleKind::Mesh) {
    layer.mesh = record.Reference<MeshHandle>();
  } else {
    layer.material = record.Reference<MaterialHandle>();
  }
  layer.emitter = record.Optional(kParticleModuleSize, DecodeModule);
  layer.affectors = record.List(kParticleModuleSize, DecodeModule);
  return layer;
}

ParticleEvent DecodeEvent(RecordReader& record) {
  return {.time = record.F32(),
          .action = ParticleEventAction{record.U32()},
          .targetKind = ParticleEventTarget{record.U32()},
          .targetName = record.Name()};
}

}  // namespace

ResourceSlot ParticleSystemHandler::Register(EntryDecoder& entry) {
  RecordReader record = RecordReader::Root(entry, kParticleSystemSize);
  ParticleSystemResource system{.entryName = record.EntryName(),
                                .name = record.Name(),
                                .spriteQuadPoolSize = DecodePoolSize(record),
                                .meshPoolSize = DecodePoolSize(record),
                                .localSpace = record.Bool(),
                                .layers = record.List(kParticleLayerSize, DecodeLayer)};
  // Events lie one step further away than layers: this offset leads to a count and an offset,
  // which lead to the events. When it is absent, the system keeps its default, empty events.
  if (record.HasOffset()) system.events = record.FollowList().List(kParticleEventSize, DecodeEvent);
  return ParticleSystemHandle::MakeSlot(entry.Ledger().Keep(std::move(system)));
}

}  // namespace Tresk
