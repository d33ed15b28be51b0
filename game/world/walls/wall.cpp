/*
 * Owns the wall graph and drives its loading, saving, footprint and visuals. Load, or AddPoint and
 * AddLink, fills points_ and links_; RebuildTopology then derives shapes, posts and pieces, which
 * StampStaticFootprint and CreateVisuals work from. Links hold references to their points, and the
 * stream names points by index, so points come first when reading and go last when clearing.
 * Visuals hang on the posts and pieces, and hasVisuals_ records whether they have been created.
 */
#include "game/world/walls/wall.h"

#include "game/framework/data/tagged_stream.h"
#include "game/world/visuals/common_game_object.h"

using namespace WallFormat;

namespace {

constexpr uint32_t kListStep = 100;

}  // namespace

CWall::CWall(int id)
    : CSectionElement(SectionElementType::Wall, id),
      points_(LevelPool(), kListStep),
      links_(LevelPool(), kListStep) {}

// The index is the point's position in points_. Save writes it for the links, so it has to match
// the order in which the points are written.
WallPoint& CWall::AddPoint(GridCell cell) {
  const auto index = static_cast<uint32_t>(points_.Size());
  return *points_.EmplaceBack(Tresk::MakePooled<WallPoint>(LevelPool(), LevelPool(), index, cell));
}

// Only the indices are checked. A link of an odd angle or length is still stored, and IsBuildable
// turns it down later.
WallLink* CWall::AddLink(uint32_t indexA, uint32_t indexB, WallLinkType type) {
  if (indexA >= points_.Size() || indexB >= points_.Size()) return nullptr;
  links_.PushBack(
      Tresk::MakePooled<WallLink>(LevelPool(), LevelPool(), *points_[indexA], *points_[indexB], type));
  return links_.Back().get();
}

// Links go first, because a link's destructor takes it out of the lists of both its points.
void CWall::Clear() {
  links_.Clear();
  points_.Clear();
}

// Three full passes, not one pass per link: a piece layout depends on the posts and link counts at
// both ends, so all posts must be chosen before the first piece is built.
void CWall::RebuildTopology() {
  for (const auto& link : links_) link->UpdateShape();
  for (const auto& point : points_) point->UpdatePost();
  for (const auto& link : links_) link->BuildPieces();
}

bool CWall::Load(CTaggedStream& stream) {
  // Must precede Clear, while the posts and pieces that hold the visuals still exist.
  ReleaseVisuals();
  Clear();
  uint32_t pointCount = 0;
  uint32_t linkCount = 0;
  const bool ok = stream.ReadBlock(kBlockTag, [&] {
    // The && chain stops at the first block that fails. Both counts are read before the lists that
    // need them, and the points before the links that name them.
    return stream.ReadBlock(kPointCountTag, [&] { pointCount = stream.ReadU32(); }) &&
           stream.ReadBlock(kLinkCountTag, [&] { linkCount = stream.ReadU32(); }) &&
           stream.ReadBlock(kPointsTag, [&] { return ReadPoints(stream, pointCount); }) &&
           stream.ReadBlock(kLinksTag, [&] { return ReadLinks(stream, linkCount); });
  });
  // Points read before the failure are dropped too. The rebuild below then runs over empty lists.
  if (!ok) Clear();
  RebuildTopology();
  return ok;
}

bool CWall::ReadPoints(CTaggedStream& stream, uint32_t count) {
  const auto readPoint = [&] {
    // The casts restore the sign: a cell at -3 is stored as 65533 and comes back as -3. Braces
    // guarantee that x is read before z.
    AddPoint({static_cast<int16_t>(stream.ReadU16()), static_cast<int16_t>(stream.ReadU16())});
  };
  for (; count > 0; --count) {
    if (!stream.ReadBlock(kPointTag, readPoint)) return false;
  }
  return true;
}

bool CWall::ReadLinks(CTaggedStream& stream, uint32_t count) {
  const auto readLink = [&] {
    const uint16_t indexA = stream.ReadU16();
    const uint16_t indexB = stream.ReadU16();
    const auto type = static_cast<WallLinkType>(stream.ReadU8());
    const auto style = static_cast<WallStyleId>(stream.ReadU8());
    const uint32_t seed = stream.ReadU32();
    // A link that names a missing point is skipped without failing the load. Its fields have been
    // read by then, so the stream is still in step.
    if (WallLink* link = AddLink(indexA, indexB, type)) {
      link->style = style;
      link->seed = seed;
    }
  };
  for (; count > 0; --count) {
    if (!stream.ReadBlock(kLinkTag, readLink)) return false;
  }
  return true;
}

// Mirrors Load: block order, field order and widths must change in both together. Shapes, posts
// and pieces are not written, since RebuildTopology derives them again.
void CWall::Save(CTaggedStream& stream) const {
  const auto writePoint = [&](const WallPoint& point) {
    stream.WriteU16(static_cast<uint16_t>(point.cell.x));
    stream.WriteU16(static_cast<uint16_t>(point.cell.z));
  };
  const auto writeLink = [&](const WallLink& link) {
    stream.WriteU16(static_cast<uint16_t>(link.a.index));
    stream.WriteU16(static_cast<uint16_t>(link.b.index));
    stream.WriteU8(static_cast<uint8_t>(link.type));
    stream.WriteU8(static_cast<uint8_t>(link.style));
    stream.WriteU32(link.seed);
  };
  stream.WriteBlock(kBlockTag, [&] {
    stream.WriteBlock(kPointCountTag, [&] { stream.WriteU32(static_cast<uint32_t>(points_.Size())); });
    stream.WriteBlock(kLinkCountTag, [&] { stream.WriteU32(static_cast<uint32_t>(links_.Size())); });
    stream.WriteBlock(kPointsTag, [&] {
      for (const auto& point : points_) stream.WriteBlock(kPointTag, [&] { writePoint(*point); });
    });
    stream.WriteBlock(kLinksTag, [&] {
      for (const auto& link : links_) stream.WriteBlock(kLinkTag, [&] { writeLink(*link); });
    });
  });
}

// A common shift leaves the links' directions and lengths alone, but the pieces take their
// placement from point A's cell and so have to be rebuilt.
void CWall::MoveBy(int dx, int dz, bool /*wholeLevel*/) {
  for (const auto& point : points_) point->cell = point->cell + GridCell{dx, dz};
  RebuildTopology();
}

void CWall::StampStaticFootprint(CVoxel& grid) {
  for (const auto& link : links_) link->Rasterise(grid);
}

void CWall::CreateVisuals() {
  hasVisuals_ = true;
  for (const auto& point : points_) point->CreatePostVisual();
  for (const auto& link : links_) {
    for (const auto& piece : link->Pieces()) piece->CreateVisuals();
  }
  // New objects know nothing of a selection made before they existed, so the highlight is applied
  // here as well as in SetSelected.
  ApplySelection();
}

void CWall::ReleaseVisuals() {
  hasVisuals_ = false;
  for (const auto& point : points_) point->ReleasePostVisual();
  for (const auto& link : links_) {
    for (const auto& piece : link->Pieces()) piece->ReleaseVisuals();
  }
}

void CWall::ApplyViewMode(ViewMode mode) {
  // CreateVisuals does not apply a view mode itself, so a mode set before it has no effect on the
  // objects made later.
  if (!hasVisuals_) return;
  const bool shown = mode == ViewMode::Play || IsShownForEditing(mode, LevelViewFlag::Walls);
  for (const auto& point : points_) {
    for (CCommonGameObject* object : point->PostObjects()) ShowWallObject(object, shown);
  }
  for (const auto& link : links_) {
    for (const auto& piece : link->Pieces()) piece->Show(shown, 1);
  }
}

void CWall::SetSelected(bool selected) {
  CSectionElement::SetSelected(selected);
  ApplySelection();
}

void CWall::ApplySelection() {
  const Tresk::Color bias = SelectionHighlight();
  for (const auto& point : points_) {
    for (CCommonGameObject* object : point->PostObjects()) object->SetColorBias(bias);
  }
  for (const auto& link : links_) {
    for (const auto& piece : link->Pieces()) {
      // A piece may have no object, either because none was created yet or because its creation
      // failed.
      if (piece->Object()) piece->Object()->SetColorBias(bias);
    }
  }
}
