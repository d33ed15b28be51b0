/*
 * Turns the plain source structs into the binary records of package entries: sub-levels, levels,
 * GoModelSource and physic systems. Each WriteEntry overload opens its entry's root record and
 * passes lists to RecordWriter, which calls one small writer for each item and appends whatever an
 * offset leads to. The writers move through a record in order, so the sequence of calls is the
 * stored layout: adding, dropping or swapping a call shifts the fields after it, up to the next
 * SkipTo.
 */
#include "authoring/package/scene_sources.h"

#include "authoring/package/entry_writers.h"

namespace Authoring {

namespace {

using namespace Tresk::PackageFormat;
using Tresk::PropertyOwner;
using Tresk::ResourceType;

// Gives the owner an offset to a separate description record, or absent when the optional holds
// nothing. A description with an empty type name still gets its record; only the name in it is
// absent.
void WriteDescription(RecordWriter& record, const std::optional<DescriptionSource>& description) {
  record.Optional(description, kObjectDescriptionSize,
                  [](RecordWriter& stored, const DescriptionSource& source) {
                    stored.OptionalName(source.typeName);
                    WriteProperties(stored, source.properties, PropertyOwner::Object);
                  });
}

// The type name goes through Name, so an empty one is stored as an empty text and not as absent,
// as it would be in a description.
void WriteComponent(RecordWriter& record, const ComponentSource& component) {
  record.Name(component.typeName);
  record.Bool(component.enabled);
  WriteProperties(record, component.properties, PropertyOwner::Object);
}

void WriteSubLevelNode(RecordWriter& record, const NodeSource& node) {
  WriteNode(record, node);
  record.Name(node.extraName);
}

// Writes the head that the scene object records share. It ends with a jump to the first field of
// the particular type, so the caller's next write lands there however much the head took up.
template <class Source>
void BeginObject(RecordWriter& record, const Source& object) {
  record.U64(object.id);
  record.OptionalName(object.node);
  record.SkipTo(kObjectFieldsOffset);
}

void WriteStaticObject(RecordWriter& record, const StaticObjectSource& object) {
  BeginObject(record, object);
  record.Reference(object.mesh, ResourceType::RenderMesh);
  // An empty name is caught here and stored as absent. A given one has to name a render mesh, just
  // like the object's own mesh.
  if (object.overrideSet.empty()) {
    record.Absent();
  } else {
    record.Reference(object.overrideSet, ResourceType::RenderMesh);
  }
  // The source has no member for this field. It is marked absent, because a skipped word would
  // read as offset zero.
  record.Absent();
  record.Reference(object.propertyClip, ResourceType::Animation);
  record.Reference(object.lightMap, ResourceType::Texture);
  record.Bool(object.castShadows);
  record.Bool(object.receiveShadows);
  record.Bool(object.fogEnabled);
  record.Bool(object.skipMarkedLights);
  WriteDescription(record, object.description);
}

void WriteCamera(RecordWriter& record, const CameraSource& camera) {
  BeginObject(record, camera);
  record.SkipWords(1);
  record.F32(camera.nearDist);
  record.F32(camera.farDist);
  record.F32(camera.fovY);
  WriteDescription(record, camera.description);
}

void WriteLight(RecordWriter& record, const LightSource& light) {
  BeginObject(record, light);
  record.U32(light.lightType);
  record.U32(light.attenuation);
  record.U32(light.lightFlags);
  record.F32(light.decayRadius);
  record.F32(light.spotAngle);
  record.Floats4(ToVector4(light.color));
  record.F32(light.intensity);
  record.F32(light.extra);
  WriteDescription(record, light.description);
}

void WriteParticleObject(RecordWriter& record, const ParticleObjectSource& object) {
  BeginObject(record, object);
  record.Reference(object.system, ResourceType::ParticleSystem);
  WriteDescription(record, object.description);
}

void WriteGameObject(RecordWriter& record, const GameObjectSource& object) {
  BeginObject(record, object);
  record.SkipWords(2);
  record.Name(object.typeName);
  record.List(object.components, kComponentSize, WriteComponent);
  record.SkipWords(1);
  // No type is given, so unlike a mesh or a light map, the creator may be named without saying
  // which kind of resource it is.
  record.Reference(object.creator, std::nullopt);
  record.Bool(object.castShadows);
  record.Bool(object.receiveShadows);
  record.Bool(object.fogEnabled);
}

void WritePathObject(RecordWriter& record, const PathObjectSource& object) {
  BeginObject(record, object);
  WriteDescription(record, object.description);
}

void WritePathLink(RecordWriter& record, const Tresk::PathLinkDefinition& link) {
  record.U64(link.fromId);
  record.U64(link.toId);
  record.Enum(link.linkType);
  // Only a curved link has handles. They go into a record of their own, so this record stands just
  // after the offset in both cases and the user fields below keep their place.
  if (link.linkType == Tresk::PathLinkType::Curved) {
    RecordWriter handles = record.Follow(kPathHandlesSize);
    // The first handle takes four floats, the last of them zero, and the second only three, so the
    // two cannot simply trade places.
    handles.PaddedVector(link.handleTo);
    handles.Floats3(link.handleFrom);
  } else {
    record.Absent();
  }
  record.F32(link.userValue);
  record.U32(link.userWord);
}

void WriteZoneObject(RecordWriter& record, const ZoneObjectSource& zone) {
  BeginObject(record, zone);
  record.SkipWords(1);
  record.Absent();
  record.PaddedVector(zone.box.center);
  record.PaddedVector(zone.box.halfExtents);
  WriteDescription(record, zone.description);
}

// Takes the writer by value, so that a caller can pass one made on the spot: an entry's root
// record or a block that a level leads to.
void WriteSubLevel(RecordWriter record, const SubLevelSource& source) {
  record.SkipWords(1);
  // For a sub-level inside a level, the fallback is the level entry's name, since both are written
  // to the same entry.
  record.Name(record.NameOrEntryName(source.name));
  record.List(source.nodes, kNodeSize, WriteSubLevelNode);
  record.SkipWords(1);
  record.List(source.staticObjects, kStaticObjectSize, WriteStaticObject);
  record.List(source.cameras, kCameraSize, WriteCamera);
  record.List(source.lights, kLightSize, WriteLight);
  record.List(source.particleObjects, kParticleObjectSize, WriteParticleObject);
  record.List(source.gameObjects, kGameObjectSize, WriteGameObject);
  record.List(source.pathObjects, kPathObjectSize, WritePathObject);
  record.List(source.pathLinks, kPathLinkSize, WritePathLink);
  record.List(source.zoneObjects, kZoneObjectSize, WriteZoneObject);
}

// Serves portals and occluders, which have the same four geometry members. The sphere's centre and
// radius fill one vector together, while each corner and the normal are padded.
template <class Quad>
void WriteQuad(RecordWriter& record, const Quad& quad) {
  for (const Tresk::Vector3& corner : quad.corners) record.PaddedVector(corner);
  record.Floats3(quad.sphereCenter);
  record.F32(quad.sphereRadius);
  record.PaddedVector(quad.normal);
}

// Zones refer to each other by offset. The record's offset advances by one zone size per item, so
// going back `index` sizes finds the first zone, and from there even a zone that is not filled in
// yet can be addressed. If the zones start at 1000 and have size S, zone 2 lies at 1000 + 2S;
// taking off 2S gives 1000, and a link to zone 4 stores 1000 + 4S. `index` must therefore be the
// zone's place in the list.
void WriteZone(RecordWriter& record, const VisibilityZoneSource& zone, size_t index) {
  const size_t firstZone = record.Offset() - index * kVisibilityZoneSize;
  const auto link = [firstZone](RecordWriter& stored, size_t target) {
    stored.Count(firstZone + target * kVisibilityZoneSize);
  };
  record.PaddedVector(zone.center);
  record.PaddedVector(zone.halfExtents);
  record.SkipWords(1);
  record.List(zone.planes, kVectorSize, [](RecordWriter& stored, const Tresk::ZonePlane& plane) {
    stored.Floats3(plane.normal);
    stored.F32(plane.offset);
  });
  record.SkipTo(kZonePortalsOffset);
  record.List(zone.portals, kPortalSize, [&link](RecordWriter& stored, const PortalSource& portal) {
    WriteQuad(stored, portal);
    link(stored, portal.neighbour);
  });
  record.List(zone.occluders, kOccluderSize, WriteQuad<Tresk::VisibilityOccluder>);
  // Zone 0 is a valid target, so the lack of an outer zone needs the absent mark.
  zone.outerZone ? link(record, *zone.outerZone) : record.Absent();
}

// Shapes and attachments keep the description at the same offset, with the name after it.
template <class Source>
void WritePhysicPart(RecordWriter& record, const Source& part) {
  record.SkipTo(kPhysicDescriptionOffset);
  WriteDescription(record, part.description);
  record.OptionalName(part.name);
}

// Shapes nest: each child is a full shape record written by this same function, and a shape
// without children ends the recursion. Both data offsets are marked absent by hand, since jumping
// over them would leave zeros.
void WriteShape(RecordWriter& record, const PhysicShapeSource& shape) {
  WritePhysicPart(record, shape);
  record.SkipTo(kShapeFirstDataOffset);
  record.Absent();
  record.SkipTo(kShapeSecondDataOffset);
  record.Absent();
  record.List(shape.children, kPhysicShapeSize, WriteShape);
}

void WriteBody(RecordWriter& record, const PhysicBodySource& body) {
  record.SkipTo(kBodyShapesOffset);
  record.List(body.shapes, kPhysicShapeSize, WriteShape);
  record.List(body.attachments, kPhysicAttachmentSize, WritePhysicPart<PhysicAttachmentSource>);
}

// Shared by the two animation components, so that both use the same property name and resource
// type.
Property AnimationSystemFile(std::string entry) {
  return Property::Reference("animation_system_file", ResourceType::AnimationSystem, std::move(entry));
}

}  // namespace

// The braces set only the type name and the properties, so `enabled` keeps its default of true.
ComponentSource ComponentSource::Render(std::string mesh) {
  return {"tresk_gc_render",
          {Property::Reference("render_mesh_file", ResourceType::RenderMesh, std::move(mesh))}};
}

ComponentSource ComponentSource::SkeletonAnimation(std::string animationSystem) {
  return {"tresk_gc_animation_skeleton", {AnimationSystemFile(std::move(animationSystem))}};
}

ComponentSource ComponentSource::SubLevelAnimation(std::string subLevel, std::string animationSystem) {
  return {"tresk_gc_animation_sub_level",
          {Property::Reference("sub_level_file", ResourceType::SubLevel, std::move(subLevel)),
           AnimationSystemFile(std::move(animationSystem))}};
}

void WriteEntry(EntryParts& entry, const SubLevelSource& source) {
  WriteSubLevel({entry, kSubLevelSize}, source);
}

void WriteEntry(EntryParts& entry, const GoModelSource& source) {
  RecordWriter record(entry, kGoModelSize);
  record.SkipWords(2);
  record.Name(source.typeName);
  record.List(source.components, kComponentSize, WriteComponent);
}

void WriteEntry(EntryParts& entry, const PackageLevelSource& source) {
  RecordWriter record(entry, kLevelSize);
  record.SkipWords(1);
  WriteSubLevel(record.Follow(kSubLevelSize), source.subLevel);
  record.SkipWords(1);
  // Captured by reference, because the lambda is copied on its way through List and Elements, and
  // all copies must advance the same counter.
  size_t index = 0;
  // The level itself stores one offset here; the zones' count and the offset of their array sit in
  // a list record of their own.
  record.FollowList().List(
      source.zones, kVisibilityZoneSize,
      [&index](RecordWriter& stored, const auto& zone) { WriteZone(stored, zone, index++); });
  WriteDescription(record, source.description);
}

void WriteEntry(EntryParts& entry, const PhysicSystemSource& source) {
  RecordWriter record(entry, kPhysicSystemSize);
  record.SkipWords(1);
  record.List(source.bodies, kPhysicBodySize, WriteBody);
}

}  // namespace Authoring
