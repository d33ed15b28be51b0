#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/data/tagged_stream.h"

using namespace MechanismFormat;

bool CMechanism::Load(CTaggedStream& stream) {
  if (!stream.ReadBeginTag(kFlagsTag)) return false;
  const uint32_t flags = stream.ReadU32();
  if (!stream.ReadEndTag(kFlagsTag) || !stream.ReadBeginTag(kDataTag)) return false;
  if (!CProp::Load(stream) || !LoadLogic(stream)) return false;
  if ((flags & kHasLinks) != 0 && !LoadLinks(stream)) return false;
  if ((flags & kHasExtraData) != 0) {
    if (!stream.ReadBeginTag(kExtraTag) || !LoadExtra(stream) || !stream.ReadEndTag(kExtraTag)) return false;
  }
  return stream.ReadEndTag(kDataTag);
}

bool CMechanism::LoadLogic(CTaggedStream& stream) {
  if (!stream.ReadBeginTag(kLogicTag)) return false;
  options.DrivenByInputs = stream.ReadU8() != 0;
  options.InitialState = stream.ReadU8() != 0;
  options.OneShot = stream.ReadU8() != 0;
  inputMode = static_cast<MechanismInputMode>(stream.ReadU8());
  priority = stream.ReadI32();
  return stream.ReadEndTag(kLogicTag);
}

bool CMechanism::LoadLinks(CTaggedStream& stream) {
  if (!stream.ReadBeginTag(kLinksTag) || !stream.ReadBeginTag(kLinkCountTag)) return false;
  const int32_t count = stream.ReadI32();
  if (!stream.ReadEndTag(kLinkCountTag)) return false;
  for (int32_t i = 0; i < count; ++i) {
    if (!stream.ReadBeginTag(kLinkTag)) return false;
    const MechanismLink link{stream.ReadI32(), stream.ReadU8() != 0};
    if (!stream.ReadEndTag(kLinkTag)) return false;
    links.PushBack(link);
  }
  return stream.ReadEndTag(kLinksTag);
}

void CMechanism::Save(CTaggedStream& stream) const {
  stream.WriteBeginTag(kFlagsTag);
  stream.WriteU32(kHasPropAndLogic | (links.Empty() ? 0 : kHasLinks) | (HasExtraData() ? kHasExtraData : 0));
  stream.WriteEndTag(kFlagsTag);

  stream.WriteBeginTag(kDataTag);
  CProp::Save(stream);
  SaveLogic(stream);
  if (!links.Empty()) SaveLinks(stream);
  if (HasExtraData()) {
    stream.WriteBeginTag(kExtraTag);
    SaveExtra(stream);
    stream.WriteEndTag(kExtraTag);
  }
  stream.WriteEndTag(kDataTag);
}

void CMechanism::SaveLogic(CTaggedStream& stream) const {
  stream.WriteBeginTag(kLogicTag);
  stream.WriteU8(options.DrivenByInputs);
  stream.WriteU8(options.InitialState);
  stream.WriteU8(options.OneShot);
  stream.WriteU8(static_cast<uint8_t>(inputMode));
  stream.WriteI32(priority);
  stream.WriteEndTag(kLogicTag);
}

void CMechanism::SaveLinks(CTaggedStream& stream) const {
  stream.WriteBeginTag(kLinksTag);
  stream.WriteBeginTag(kLinkCountTag);
  stream.WriteI32(static_cast<int32_t>(links.Size()));
  stream.WriteEndTag(kLinkCountTag);
  for (const MechanismLink& link : links) {
    stream.WriteBeginTag(kLinkTag);
    stream.WriteI32(link.inputId);
    stream.WriteU8(link.expected);
    stream.WriteEndTag(kLinkTag);
  }
  stream.WriteEndTag(kLinksTag);
}
