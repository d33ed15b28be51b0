/*
 * Decodes the records of sub-levels and of single object models. DecodeSubLevel reads its record
 * in stored order and gives each object list its own element decoder. The object decoders share
 * BeginObject for their common start, then move the reader forward field by field, so the order of
 * the statements is the file format. The two Register functions open the root record, hand the
 * result to the package's ledger and build the slot from what the ledger keeps.
 */
#include "engine/resource/decoding/sub_level_decoding.h"

#include "engine/resource/decoding/description_decoding.h"
#include "engine/resource/decoding/resource_handlers.h"
#include "engine/resource/records/go_model_data.h"

namespace Tresk {

namespace {

using namespace PackageFormat;

// A sub-level has as many top nodes as it likes, and its instance hangs each of them from the node under
// which it places the sub-level. A parent that is no earlier node can only make a top node, so the sub-level
// is kept.
std::span<const NodeDefinition> DecodeNodes(RecordReader& subLevel) {
  return DecodeNodeList(subLevel, kNodeSize, BadParent::NoParent,
                        [](RecordReader& record, NodeDefinition& node) { node.extraName = record.Name(); });
}

// Reads the start that the object records share, 8 bytes of id and the node's name, then moves to
// offset 16. Callers rely on the reader standing there when they go on with their own fields.
template <class Definition>
Definition BeginObject(RecordReader& record) {
  Definition object;
  object.id = record.U64();
  object.nodeName = record.OptionalName();
  record.SkipTo(kObjectFieldsOffset);
  return object;
}

StaticObjectDefinition DecodeStaticObject(RecordReader& record) {
  auto object = BeginObject<StaticObjectDefinition>(record);
  object.mesh = record.Reference<MeshHandle>();
  object.overrideSet = record.Reference<MeshHandle>();
  // Nothing reads the reference after the override set.
  record.AnyReference();
  object.propertyClip = record.Reference<ClipHandle>();
  object.lightMap = record.Reference<TextureHandle>();
  object.castShadows = record.Bool();
  object.receiveShadows = record.Bool();
  object.fogEnabled = record.Bool();
  object.skipMarkedLights = record.Bool();
  object.description = DecodeObjectDescription(record);
  return object;
}

CameraObjectDefinition DecodeCamera(RecordReader& record) {
  auto camera = BeginObject<CameraObjectDefinition>(record);
  // The shared start ends at 16, so this passes over one word.
  record.SkipTo(kCameraNearOffset);
  camera.nearDist = record.F32();
  camera.farDist = record.F32();
  camera.fovY = record.F32();
  camera.description = DecodeObjectDescription(record);
  return camera;
}

LightObjectDefinition DecodeLight(RecordReader& record) {
  auto light = BeginObject<LightObjectDefinition>(record);
  // From offset 16, three words, two floats, four colour floats and two more floats end at 60,
  // which leaves the last 4 of the 64 bytes for the description.
  light.lightType = record.U32();
  light.attenuation = record.U32();
  light.lightFlags = record.U32();
  light.decayRadius = record.F32();
  light.spotAngle = record.F32();
  light.color = ToColor(record.Floats4());
  light.intensity = record.F32();
  light.extra = record.F32();
  light.description = DecodeObjectDescription(record);
  return light;
}

ParticleObjectDefinition DecodeParticleObject(RecordReader& record) {
  auto object = BeginObject<ParticleObjectDefinition>(record);
  object.system = record.Reference<ParticleSystemHandle>();
  object.description = DecodeObjectDescription(record);
  return object;
}

GameObjectDefinition DecodeGameObject(RecordReader& record) {
  auto object = BeginObject<GameObjectDefinition>(record);
  record.SkipTo(kObjectUnreadOffsetField);
  // Consumed as an offset and not jumped over, so that it is still checked.
  record.SkipOffset();
  object.typeName = record.Name();
  object.components = DecodeComponents(record);
  record.SkipTo(kGameObjectCreatorOffset);
  object.creator = record.AnyReference();
  object.castShadows = record.Bool();
  object.receiveShadows = record.Bool();
  object.fogEnabled = record.Bool();
  return object;
}

PathObjectDefinition DecodePathObject(RecordReader& record) {
  auto object = BeginObject<PathObjectDefinition>(record);
  object.description = DecodeObjectDescription(record);
  return object;
}

PathLinkDefinition DecodePathLink(RecordReader& record) {
  // Braced initialisers run from left to right, so the ids at 0 and 8 and the type at 16 are read
  // in stored order. Function arguments would not give that guarantee.
  PathLinkDefinition link{
      .fromId = record.U64(), .toId = record.U64(), .linkType = PathLinkType{record.U32()}};
  if (link.linkType == PathLinkType::Curved) {
    // The handles lie in a record of their own: a padded vector of 16 bytes and a plain one of 12
    // make its 28.
    RecordReader handles = record.Follow(kPathHandlesSize);
    link.handleTo = handles.PaddedVector();
    link.handleFrom = handles.Floats3();
  } else {
    // Takes up the same field that Follow reads in the other branch. Without it the two user
    // fields, at 24 and 28, would be read one word too early.
    record.SkipOffset();
  }
  link.userValue = record.F32();
  link.userWord = record.U32();
  return link;
}

ZoneObjectDefinition DecodeZoneObject(RecordReader& record) {
  auto zone = BeginObject<ZoneObjectDefinition>(record);
  record.SkipTo(kObjectUnreadOffsetField);
  record.SkipOffset();
  // The order matters here too: the centre takes bytes 24 to 39 and the half extents 40 to 55.
  zone.box = {.center = record.PaddedVector(), .halfExtents = record.PaddedVector()};
  zone.description = DecodeObjectDescription(record);
  return zone;
}

}  // namespace

SubLevelResource DecodeSubLevel(RecordReader& record) {
  record.SkipTo(kSubLevelNameOffset);
  SubLevelResource subLevel{.name = record.Name(), .nodes = DecodeNodes(record)};
  // Eight lists follow without a gap, each a count and an offset: 20 + 8 * 8 = 84, the size of the
  // record. Reordering the calls below would give lists to the wrong decoders.
  record.SkipTo(kSubLevelObjectsOffset);
  subLevel.staticObjects = record.List(kStaticObjectSize, DecodeStaticObject);
  subLevel.cameras = record.List(kCameraSize, DecodeCamera);
  subLevel.lights = record.List(kLightSize, DecodeLight);
  subLevel.particleObjects = record.List(kParticleObjectSize, DecodeParticleObject);
  subLevel.gameObjects = record.List(kGameObjectSize, DecodeGameObject);
  subLevel.pathObjects = record.List(kPathObjectSize, DecodePathObject);
  subLevel.pathLinks = record.List(kPathLinkSize, DecodePathLink);
  subLevel.zoneObjects = record.List(kZoneObjectSize, DecodeZoneObject);
  return subLevel;
}

ResourceSlot SubLevelHandler::Register(EntryDecoder& entry) {
  RecordReader record = RecordReader::Root(entry, kSubLevelSize);
  SubLevelResource& subLevel = entry.Ledger().Keep(DecodeSubLevel(record));
  // Set on the kept record, because DecodeSubLevel leaves it empty. The slot is built from that
  // same record, which stays in place until the ledger unwinds.
  subLevel.entryName = entry.Entry().name;
  return SubLevelHandle::MakeSlot(subLevel);
}

ResourceSlot GoModelHandler::Register(EntryDecoder& entry) {
  RecordReader record = RecordReader::Root(entry, kGoModelSize);
  GoModelData model{.entryName = record.EntryName()};
  record.SkipOffset();
  // The type name and the components are read by the same calls as in DecodeGameObject, so a
  // change to the stored components affects both.
  model.typeName = record.Name();
  model.components = DecodeComponents(record);
  return GoModelHandle::MakeSlot(entry.Ledger().Keep(std::move(model)));
}

}  // namespace Tresk
