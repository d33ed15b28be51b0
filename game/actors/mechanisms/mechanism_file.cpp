/*
 * Stores a mechanism as two tagged blocks: a word of flags, then the data, with the prop's part,
 * the logic and, where flagged, the links and the kind's own block. Load and Save must keep the
 * same order and field widths. A failed read ends Load with false, and what was read before it
 * stays in the members.
 */
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/data/tagged_stream.h"

using namespace MechanismFormat;

bool CMechanism::Load(CTaggedStream& stream) {
  uint32_t flags = 0;
  const auto readData = [&] {
    if (!CProp::Load(stream) || !LoadLogic(stream)) return false;
    if ((flags & kHasLinks) != 0 && !LoadLinks(stream)) return false;
    return (flags & kHasExtraData) == 0 || stream.ReadBlock(kExtraTag, [&] { return LoadExtra(stream); });
  };
  // The order of the two operands matters: readData tests flags, which the first block fills.
  return stream.ReadBlock(kFlagsTag, [&] { flags = stream.ReadU32(); }) &&
         stream.ReadBlock(kDataTag, readData);
}

bool CMechanism::LoadLogic(CTaggedStream& stream) {
  return stream.ReadBlock(kLogicTag, [&] {
    options.DrivenByInputs = stream.ReadU8() != 0;
    options.InitialState = stream.ReadU8() != 0;
    options.OneShot = stream.ReadU8() != 0;
    inputMode = static_cast<MechanismInputMode>(stream.ReadU8());
    priority = stream.ReadI32();
  });
}

bool CMechanism::LoadLinks(CTaggedStream& stream) {
  return stream.ReadBlock(kLinksTag, [&] {
    int32_t count = 0;
    if (!stream.ReadBlock(kLinkCountTag, [&] { count = stream.ReadI32(); })) return false;
    for (int32_t i = 0; i < count; ++i) {
      MechanismLink link;
      // Braces evaluate their items from left to right, so the id is read before the byte, as
      // SaveLinks writes them.
      if (!stream.ReadBlock(kLinkTag, [&] { link = MechanismLink{stream.ReadI32(), stream.ReadU8() != 0}; }))
        return false;
      // Appends to what is there, so links must be empty before loading. A count of 0 or less adds
      // nothing and succeeds.
      links.PushBack(link);
    }
    return true;
  });
}

void CMechanism::Save(CTaggedStream& stream) const {
  stream.WriteBlock(kFlagsTag, [&] {
    // A door with links stores 0x3 | 0x4 = 0x7; a chest without links stores 0x3 | 0x8 = 0xB.
    stream.WriteU32(kHasPropAndLogic | (links.Empty() ? 0 : kHasLinks) |
                    (HasExtraData() ? kHasExtraData : 0));
  });
  stream.WriteBlock(kDataTag, [&] {
    CProp::Save(stream);
    SaveLogic(stream);
    if (!links.Empty()) SaveLinks(stream);
    if (HasExtraData()) stream.WriteBlock(kExtraTag, [&] { SaveExtra(stream); });
  });
}

void CMechanism::SaveLogic(CTaggedStream& stream) const {
  stream.WriteBlock(kLogicTag, [&] {
    stream.WriteU8(options.DrivenByInputs);
    stream.WriteU8(options.InitialState);
    stream.WriteU8(options.OneShot);
    stream.WriteU8(static_cast<uint8_t>(inputMode));
    stream.WriteI32(priority);
  });
}

void CMechanism::SaveLinks(CTaggedStream& stream) const {
  stream.WriteBlock(kLinksTag, [&] {
    stream.WriteBlock(kLinkCountTag, [&] { stream.WriteI32(static_cast<int32_t>(links.Size())); });
    for (const MechanismLink& link : links) {
      stream.WriteBlock(kLinkTag, [&] {
        stream.WriteI32(link.inputId);
        stream.WriteU8(link.expected);
      });
    }
  });
}
