/*
 * Decodes a physic system into bodies, each with a tree of shapes and a list of attachments. A
 * shape starts with the same fields as an attachment, so DecodeAttachment reads both, and
 * DecodeShapes calls itself for the children.
 */
#include "engine/resource/decoding/description_decoding.h"
#include "engine/resource/decoding/record_reader.h"
#include "engine/resource/decoding/resource_handlers.h"
#include "engine/resource/records/physic_system_resource.h"

namespace Tresk {

namespace {

using namespace PackageFormat;

/// Also what ends a cycle of shapes.
constexpr int kMaxShapeDepth = 64;

PhysicAttachment DecodeAttachment(RecordReader& record) {
  record.SkipTo(kPhysicDescriptionOffset);
  // Read before the braces, since the description is stored ahead of the name and initializers
  // would run in the order of the members.
  const ObjectDescription* description = DecodeObjectDescription(record);
  return {.name = record.OptionalName(), .description = description};
}

std::span<const PhysicShape> DecodeShapes(RecordReader& owner, int depth) {
  return owner.List(kPhysicShapeSize, [depth](RecordReader& record) {
    PhysicShape shape{DecodeAttachment(record)};
    record.SkipTo(kShapeFirstDataOffset);
    record.SkipOffset();
    record.SkipTo(kShapeSecondDataOffset);
    record.SkipOffset();
    // A body's own shapes have depth 1, so 64 levels pass and a shape on level 65 fails. A shape
    // listed among its own descendants is stopped here too, instead of recursing without end.
    if (record.Check(depth <= kMaxShapeDepth, "shapes nest too deeply or in a cycle")) {
      const std::span<const PhysicShape> children = DecodeShapes(record, depth + 1);
      shape.children = children.data();
      shape.childCount = children.size();
    }
    return shape;
  });
}

PhysicBody DecodeBody(RecordReader& record) {
  record.SkipTo(kBodyShapesOffset);
  return {.shapes = DecodeShapes(record, 1),
          .attachments = record.List(kPhysicAttachmentSize, DecodeAttachment)};
}

}  // namespace

ResourceSlot PhysicSystemHandler::Register(EntryDecoder& entry) {
  RecordReader record = RecordReader::Root(entry, kPhysicSystemSize);
  const PhysicSystemResource system{.entryName = record.EntryName(),
                                    .bodies = record.List(kPhysicBodySize, DecodeBody)};
  return PhysicSystemHandle::MakeSlot(entry.Ledger().Keep(system));
}

}  // namespace Tresk
