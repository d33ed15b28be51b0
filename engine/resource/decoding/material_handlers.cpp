/*
 * Registers shaders and materials. A shader's stored effect goes to the device's lost manager for
 * a descriptor, and its slot holds a binding made from the kept record; a material refers to an
 * earlier shader and gets a property list of defaults. Both handlers return an empty slot once
 * there is damage, before they make anything that relies on the decoded fields.
 */
#include "engine/core/properties/property_list.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/device/device_lost_manager.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/material/shader_binding.h"
#include "engine/resource/decoding/description_decoding.h"
#include "engine/resource/decoding/record_reader.h"
#include "engine/resource/decoding/resource_handlers.h"
#include "engine/resource/records/render_material_resource.h"
#include "engine/resource/records/shader_resource.h"
#include "host/system/log.h"

namespace Tresk {

namespace {

using namespace PackageFormat;

InternedString DecodeName(RecordReader& record) { return record.Name(); }

uint32_t DecodeEngineParameterId(RecordReader& record) {
  // Ids start at 1, so a stored 0 is refused as well.
  const uint32_t id = record.U32();
  record.Check(id >= 1 && id <= kLastEngineParameterId, "an engine parameter id is unknown");
  return id;
}

}  // namespace

ResourceSlot ShaderHandler::Register(EntryDecoder& entry) {
  PackageLedger& ledger = entry.Ledger();
  RecordReader record = RecordReader::Root(entry, kShaderSize);
  // Kept before it is complete: the fields below are filled in through the reference, and the
  // binding is made from this lasting record, not from a local one.
  ShaderResource& shader = ledger.Keep(ShaderResource{.entryName = record.EntryName()});
  // The size is stored before the offset. It needs a statement of its own because C++ does not fix
  // the order in which the arguments of a call are evaluated.
  const uint32_t effectSize = record.U32();
  const std::span<const uint8_t> effect = record.Bytes(PackageArea::Data, record.U32(), effectSize);
  shader.names = record.List(kWordSize, DecodeName);
  shader.engineParameterIds = record.List(kWordSize, DecodeEngineParameterId);
  if (!record.Ok()) return {};

  shader.descriptor =
      ledger.Adopt(GraphicGlobals::device->lostManager->NewShaderDesc(shader.entryName, effect));
  return ShaderHandle::MakeSlot(*ledger.Adopt(MakePooled<ShaderBinding>(Pools::graphic, shader)));
}

ResourceSlot MaterialHandler::Register(EntryDecoder& entry) {
  RecordReader record = RecordReader::Root(entry, kMaterialSize);
  RenderMaterialResource material{.entryName = record.EntryName()};
  const std::span<const PropertyDefinition> properties = DecodeProperties(record, PropertyOwner::Material);
  material.shader = record.Reference<ShaderHandle>();
  material.cullingEnabled = record.Bool();
  const uint32_t techniqueCount = record.U32();
  material.defaultIndex = record.U32();
  // This also refuses a material without techniques, as no index is below a count of 0.
  record.Check(material.defaultIndex < techniqueCount, "a material lacks its default technique");
  material.techniques = record.Elements(techniqueCount, kTechniqueSize, DecodeName);
  material.layer = record.U32();
  record.Check(material.layer < kMaterialLayerCount, "a material's render layer does not exist");
  material.userWords = {record.U32(), record.U32()};
  if (!record.Ok()) return {};
  // A missing shader is not damage. The reference is null when no name is stored or the named
  // entry holds no object, and the material is still registered.
  if (!material.shader) {
    Host::Log("Material \"%s\" has no shader and will not be drawn.",
              std::string(material.entryName).c_str());
  }

  material.defaults = &entry.Ledger().Keep(PropertyList::Build(Pools::graphic, properties));
  return MaterialHandle::MakeSlot(entry.Ledger().Keep(material));
}

}  // namespace Tresk
