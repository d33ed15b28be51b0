/*
 * Turns the links that meet at a point into one post model, or into a pillar with end caps where
 * no model fits. UpdatePost reduces the links to directions, numbered 0 to 7, and stores the
 * choice with a seed and a style, but spawns nothing. CreatePostVisual spawns from that stored
 * choice and skips a point that already has objects, so a changed post appears only after
 * ReleasePostVisual and another CreatePostVisual.
 */
#include "game/world/walls/wall_point.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/scene/scene_node.h"
#include "game/framework/game.h"
#include "game/framework/view/spawn.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/walls/wall_link.h"
#include "game/world/walls/wall_style_table.h"

namespace {

using Kind = WallPieceKind;
using Links = std::span<const WallLink* const>;

constexpr int kHalfTurn = kWallDirectionCount / 2;
constexpr int kQuarterTurn = kWallDirectionCount / 4;
constexpr unsigned kStraightDirections = 0b01010101;
constexpr unsigned kDiagonalDirections = 0b10101010;

bool NeedsPost(const WallLink& link) { return link.IsBuildable() && !link.HasOpenEnds(); }
bool IsDiagonal(int direction) { return direction % 2 != 0; }

/// From -3 to 4.
int SignedTurn(int to, int from) {
  // Adding the full count keeps the dividend from going negative: to 1 from 7 gives (1 - 7 + 8) %
  // 8 = 2, while to 7 from 0 gives 7, which becomes -1.
  const int turn = (to - from + kWallDirectionCount) % kWallDirectionCount;
  return turn > kHalfTurn ? turn - kWallDirectionCount : turn;
}

/// Bit d stands for direction d.
unsigned DirectionMask(const WallPoint& point, Links links) {
  unsigned mask = 0;
  for (const WallLink* link : links) mask |= 1u << link->DirectionFrom(point);
  return mask;
}

bool LinksOverlap(const WallPoint& point, Links links) {
  return static_cast<size_t>(std::popcount(DirectionMask(point, links))) < links.size();
}

// Asks each link's style about the links after it, so every pair is checked once. A lone link
// passes without a lookup.
bool StylesCompatible(Links links) {
  for (; links.size() > 1; links = links.subspan(1)) {
    const CWallStyle* style = links.front()->FindStyle();
    const auto isAccepted = [style](const WallLink* other) { return style->Accepts(other->style); };
    if (!style || !std::ranges::all_of(links.subspan(1), isAccepted)) return false;
  }
  return true;
}

/// Closes a link that leaves the point in that direction.
WallPost EndCap(Kind straightKind, int direction) {
  const bool diagonal = IsDiagonal(direction);
  // The unturned diagonal cap fits a link in direction 3, the straight one a link in direction 4.
  // Direction 5 thus gives 2 eighths, and direction 2 gives 6.
  return {OrientedKind(straightKind, diagonal), diagonal ? direction - 3 : direction + kHalfTurn};
}

// The two directions must differ. A corner comes out the same in either order: 0 with 2, and 2
// with 0, both give PostL at -2.
std::optional<WallPost> MatchPair(int a, int b) {
  const int turn = SignedTurn(b, a);
  const bool diagonal = IsDiagonal(a);
  if (turn == kHalfTurn) return diagonal ? WallPost{Kind::Diago, a + 1} : WallPost{Kind::Line, a};
  if (std::abs(turn) == kQuarterTurn) {
    const int first = turn > 0 ? a : b;
    return diagonal ? WallPost{Kind::PostV, first - 1} : WallPost{Kind::PostL, first - 2};
  }
  // No model joins neighbouring directions, so the caller falls back to a pillar. Past this line
  // the turn is 3 either way, and exactly one link is diagonal.
  if (std::abs(turn) == 1) return std::nullopt;
  const bool diagonalOnRight = (diagonal ? -turn : turn) > 0;
  return WallPost{diagonalOnRight ? Kind::PostJ45Right : Kind::PostJ45Left, (diagonal ? b : a) + kHalfTurn};
}

/// Three or four links, which must be all straight or all diagonal.
std::optional<WallPost> MatchJunction(unsigned directions) {
  const bool diagonal = (directions & kDiagonalDirections) != 0;
  if (diagonal && (directions & kStraightDirections) != 0) return std::nullopt;
  const unsigned missing = (diagonal ? kDiagonalDirections : kStraightDirections) & ~directions;
  if (missing == 0) return WallPost{diagonal ? Kind::PostX : Kind::PostPlus, 0};
  // With three links, the middle one lies opposite the missing direction. Links at 0, 2 and 4 miss
  // 6, so the middle is (6 + 4) % 8 = 2 and PostT stays unturned.
  const int middle = (std::countr_zero(missing) + kHalfTurn) % kWallDirectionCount;
  return diagonal ? WallPost{Kind::PostY, middle - 1} : WallPost{Kind::PostT, middle - 2};
}

std::optional<WallPost> MatchPost(const WallPoint& point, Links links) {
  if (!StylesCompatible(links)) return std::nullopt;
  const int first = links.front()->DirectionFrom(point);
  if (links.size() == 1)
    return EndCap(links.front()->HasOpenStyle() ? Kind::LineOpenEnd : Kind::LineEnd, first);
  if (links.size() == 2) return MatchPair(first, links.back()->DirectionFrom(point));
  return MatchJunction(DirectionMask(point, links));
}

}  // namespace

WallPoint::WallPoint(Tresk::ContainerAllocator& pool, uint32_t pointIndex, GridCell pointCell)
    : index(pointIndex), cell(pointCell), links(pool, 4), postObjects_(pool) {}

void WallPoint::UpdatePost() {
  std::vector<const WallLink*> counted;
  seed_ = 0;
  for (const WallLink* link : links) {
    seed_ ^= link->seed;
    if (NeedsPost(*link)) counted.push_back(link);
  }
  openEnd_ = counted.empty() && std::ranges::any_of(links, &WallLink::IsBuildable);
  post_.reset();
  // Leaving post_ empty also keeps CreatePostVisual from using the postStyle_ of an earlier
  // update.
  if (counted.empty() || LinksOverlap(*this, counted)) return;
  post_ = MatchPost(*this, counted).value_or(WallPost{Kind::Pilar, 0});
  postStyle_ = counted.front()->style;
}

void WallPoint::CreatePostVisual() {
  if (!post_ || !postObjects_.Empty() || !Game::WallStyles().Find(postStyle_)) return;
  AddPostObject(postStyle_, *post_, seed_);
  if (post_->kind != Kind::Pilar) return;
  // Each cap takes its own link's style, and i + 1 gives it a seed other than the pillar's.
  for (uint32_t i = 0; i < links.Size(); ++i) {
    const WallLink& link = *links[i];
    if (NeedsPost(link))
      AddPostObject(link.style, EndCap(Kind::LineEnd, link.DirectionFrom(*this)), seed_ + i + 1);
  }
}

void WallPoint::AddPostObject(WallStyleId style, const WallPost& post, uint32_t seed) {
  const CWallStyle* look = Game::WallStyles().Find(style);
  CCommonGameObject* object = look ? look->CreatePiece(post.kind, seed) : nullptr;
  // Nulls are not stored, so if nothing spawned, a later CreatePostVisual tries again.
  if (!object) return;
  object->node->SetLocalTransform(WallTransform(cell, post.eighthTurns));
  postObjects_.PushBack(object);
}

void WallPoint::ReleasePostVisual() {
  for (CCommonGameObject* object : postObjects_) DespawnSceneObject(object);
  postObjects_.Clear();
}
