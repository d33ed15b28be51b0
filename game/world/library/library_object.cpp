/*
 * Reads one library object from the tagged stream and turns a variant of it into a model. Read
 * takes the fields, the resources and the footprints in file order, and stops at the first
 * failure. ModelOf then picks a resource, moves it on to a longer run if it is a chasm line, and
 * falls back to the helper box.
 */
#include "game/world/library/library_object.h"

#include <algorithm>

#include "game/framework/data/tagged_stream.h"
#include "game/framework/resources/assets.h"
#include "game/world/library/library_format.h"
#include "game/world/visuals/common_game_object.h"

using namespace LibraryFormat;

namespace {

/// The three assets after each are its runs of 2, 4 and 8.
constexpr int kChasmLineAssets[] = {345, 366, 379, 392, 458, 505, 541};
constexpr int kHighestChasmLevel = 3;

void ReadFields(CTaggedStream& stream, CLibraryObject& object) {
  object.name = stream.ReadString();
  object.resourceCount = stream.ReadU32();
  object.flags = stream.ReadU32();
  object.options = stream.ReadU32();
  // These must be read although they are dropped, or the type would be taken from the wrong place.
  stream.ReadU32();  // Two reserved words.
  stream.ReadU32();
  object.type = static_cast<LibraryObjectType>(stream.ReadU32());
}

bool ReadResources(CTaggedStream& stream, Tresk::Array<int>& resources) {
  uint32_t count = 0;
  if (!stream.ReadBlock(kResourceCountTag, [&] { count = stream.ReadU32(); })) return false;
  // The limit is applied before the list is opened, so an excessive count adds no entries.
  if (count > kMaxTableSize || !stream.ReadBeginTag(kResourcesTag)) return false;
  const auto readEntry = [&] {
    resources.PushBack(stream.ReadI32());
    stream.ReadString();  // The label that an editor shows.
    // The label is read before the index is judged. A refused index is already in the array by
    // then, but the whole read fails.
    return IsAssetIndex(resources.Back());
  };
  for (uint32_t i = 0; i < count; ++i) {
    if (!stream.ReadBlock(kResourceTag, readEntry)) return false;
  }
  return stream.SkipMarker();
}

}  // namespace

bool CLibraryObject::Read(CTaggedStream& stream, Tresk::ContainerAllocator& pool) {
  resources = Tresk::Array<int>(pool);
  const bool ok = stream.ReadBeginTag(kObjectTag) &&
                  stream.ReadBlock(kFieldsTag, [&] { ReadFields(stream, *this); }) &&
                  ReadResources(stream, resources) && stream.SkipMarker();
  // Keeps the count within the array, which ModelOf relies on when it indexes. A stored count of 5
  // with 3 entries read becomes 3. It comes before the return so that it holds for a failed object
  // too.
  resourceCount = std::min(resourceCount, static_cast<uint32_t>(resources.Size()));
  if (!ok) return false;
  for (FootprintGrid& footprint : footprints) {
    if (!footprint.Read(stream, pool)) return false;
  }
  return stream.SkipMarker() && stream.SkipMarker();
}

int CLibraryObject::ModelOf(uint32_t variant, int chasmLevel) const {
  if (resourceCount == 0) return Asset::kHelperBox;
  // A variant out of range uses the first resource: with 3 resources, variant 7 gives resource 0.
  const int asset = resources[variant < resourceCount ? variant : 0];
  // The asset tested is the base one, before the chasm level is applied.
  return ResolvedAsset(asset) ? GetChasmVariantId(asset, chasmLevel) : Asset::kHelperBox;
}

CCommonGameObject* CLibraryObject::CreateInstance(uint32_t variant, int chasmLevel) const {
  return SpawnGameObject(ModelOf(variant, chasmLevel));
}

// Asset 345 at level 2 becomes 347, its run of 4. Levels outside 1 to 3, and assets that are not
// chasm lines, give the id back unchanged.
int GetChasmVariantId(int resourceId, int chasmLevel) {
  const bool isLine = std::ranges::find(kChasmLineAssets, resourceId) != std::end(kChasmLineAssets);
  return isLine && chasmLevel >= 1 && chasmLevel <= kHighestChasmLevel ? resourceId + chasmLevel : resourceId;
}
