#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/containers/array.h"
#include "game/world/grid/grid_cell.h"
#include "game/world/walls/wall_format.h"
#include "game/world/walls/wall_piece_kind.h"

class CCommonGameObject;
class WallLink;

/// The model that joins the links of a point.
struct WallPost {
  WallPieceKind kind = WallPieceKind::Pilar;
  /// Its rotation about the up axis.
  int eighthTurns = 0;

  bool operator==(const WallPost&) const = default;
};

/// A place where links start, end or meet.
class WallPoint {
 public:
  WallPoint(Tresk::ContainerAllocator& pool, uint32_t pointIndex, GridCell pointCell);
  ~WallPoint() { ReleasePostVisual(); }
  WallPoint(const WallPoint&) = delete;
  WallPoint& operator=(const WallPoint&) = delete;

  /// Chooses the post. Needs the shapes of the links up to date.
  void UpdatePost();
  /// Does nothing when there is no post, or it has its objects.
  void CreatePostVisual();
  void ReleasePostVisual();

  /// None where no buildable link needs one, and where two links overlap.
  const std::optional<WallPost>& Post() const { return post_; }
  /// Whether only open walls that end by themselves meet here.
  bool IsOpenEnd() const { return openEnd_; }
  /// The post and, for a pillar, the end caps of the walls around it.
  std::span<CCommonGameObject* const> PostObjects() const { return postObjects_; }

  /// Its place among the wall's points.
  const uint32_t index;
  GridCell cell;
  /// Kept by the links.
  Tresk::Array<WallLink*> links;

 private:
  void AddPostObject(WallStyleId style, const WallPost& post, uint32_t seed);

  std::optional<WallPost> post_;
  WallStyleId postStyle_ = WallStyleId::None;
  uint32_t seed_ = 0;
  bool openEnd_ = false;
  Tresk::Array<CCommonGameObject*> postObjects_;
};
