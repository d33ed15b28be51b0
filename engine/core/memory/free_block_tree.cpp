/*
 * Keeps free blocks in a red-black tree whose links lie in the blocks themselves, so removal
 * relinks nodes and never copies contents between them. One sentinel stands for every missing
 * child and for the root's parent, and it must stay black. Insert and Remove first change the
 * links, then call their rebalancing step, which recolours and rotates until every path has the
 * same number of black nodes and no red node has a red parent.
 */
#include "engine/core/memory/free_block_tree.h"

namespace Tresk {
namespace {

constexpr int kLeft = 0;
constexpr int kRight = 1;

constexpr int Opposite(int side) { return 1 - side; }
int SideOf(const FreeBlockNode* node) { return node == node->parent->child[kLeft] ? kLeft : kRight; }
FreeBlockNode* NodeOf(PoolBlock* block) { return reinterpret_cast<FreeBlockNode*>(block); }

}  // namespace

PoolBlock* FreeBlockTree::FindBestFit(size_t size) const {
  PoolBlock* best = nullptr;
  for (FreeBlockNode* node = root_; node != &sentinel_;) {
    // A fit may have a smaller one to its left, so the last fit seen wins. With 6000 above 5000
    // and 8000, a request for 5500 notes 6000, rejects 5000 and returns 6000.
    const bool fits = node->block.size >= size;
    best = fits ? &node->block : best;
    node = node->child[fits ? kLeft : kRight];
  }
  return best;
}

void FreeBlockTree::Insert(PoolBlock* block) {
  FreeBlockNode* parent = &sentinel_;
  int side = kLeft;
  for (FreeBlockNode* at = root_; at != &sentinel_; at = at->child[side]) {
    parent = at;
    // Equal sizes go left, ahead of older ones, which is why the search returns the newest.
    side = block->size <= at->block.size ? kLeft : kRight;
  }
  FreeBlockNode* node = NodeOf(block);
  node->child[kLeft] = node->child[kRight] = &sentinel_;
  node->parent = parent;
  node->red = true;
  if (parent == &sentinel_) {
    root_ = node;
  } else {
    parent->child[side] = node;
  }
  RebalanceAfterInsert(node);
}

void FreeBlockTree::Remove(PoolBlock* block) {
  FreeBlockNode* node = NodeOf(block);
  FreeBlockNode* spliced = node;
  // With two children, the next block in order, which has no left child, leaves its place and
  // takes over the node's position and colour.
  if (node->child[kLeft] != &sentinel_ && node->child[kRight] != &sentinel_) {
    spliced = node->child[kRight];
    while (spliced->child[kLeft] != &sentinel_) spliced = spliced->child[kLeft];
  }
  FreeBlockNode* orphan = spliced->child[spliced->child[kLeft] != &sentinel_ ? kLeft : kRight];
  // Must be read before the spliced node takes on the other colour below.
  const bool lostBlack = !spliced->red;
  Replace(spliced, orphan);

  if (spliced != node) {
    Replace(node, spliced);
    spliced->red = node->red;
    for (int side = kLeft; side <= kRight; ++side) {
      spliced->child[side] = node->child[side];
      // Needed even for the sentinel: if the spliced node was the direct right child, the orphan's
      // parent still points at the removed node.
      spliced->child[side]->parent = spliced;
    }
  }
  if (lostBlack) RebalanceAfterRemove(orphan);
}

void FreeBlockTree::Replace(FreeBlockNode* node, FreeBlockNode* replacement) {
  if (node == root_) {
    root_ = replacement;
  } else {
    node->parent->child[SideOf(node)] = replacement;
  }
  // Also written when the replacement is the sentinel, because rebalancing after a removal climbs
  // from there.
  replacement->parent = node->parent;
}

void FreeBlockTree::Rotate(FreeBlockNode* node, int down) {
  FreeBlockNode* riser = node->child[Opposite(down)];
  FreeBlockNode* inner = riser->child[down];
  node->child[Opposite(down)] = inner;
  if (inner != &sentinel_) inner->parent = node;
  Replace(node, riser);
  riser->child[down] = node;
  node->parent = riser;
}

void FreeBlockTree::RebalanceAfterInsert(FreeBlockNode* node) {
  while (node->parent->red) {
    // A red parent is never the root, so the grandparent is a real node.
    FreeBlockNode* grandparent = node->parent->parent;
    const int side = SideOf(node->parent);
    FreeBlockNode* uncle = grandparent->child[Opposite(side)];
    grandparent->red = true;
    // With a red uncle, recolouring is enough, but the grandparent is now red and may clash with
    // its own parent.
    if (uncle->red) {
      node->parent->red = uncle->red = false;
      node = grandparent;
      continue;
    }
    // An inner grandchild is first turned into an outer one, so that a single rotation finishes
    // the job.
    if (SideOf(node) != side) {
      node = node->parent;
      Rotate(node, side);
    }
    node->parent->red = false;
    Rotate(grandparent, Opposite(side));
  }
  root_->red = false;
}

void FreeBlockTree::RebalanceAfterRemove(FreeBlockNode* node) {
  // Paths through `node` are one black short; a red node makes up for it by turning black at the
  // end.
  while (node != root_ && !node->red) {
    FreeBlockNode* parent = node->parent;
    const int near = SideOf(node);
    const int far = Opposite(near);
    // Turning a red sibling upward leaves a black one next to `node`, as the cases below need.
    if (parent->child[far]->red) {
      parent->child[far]->red = false;
      parent->red = true;
      Rotate(parent, near);
    }
    FreeBlockNode* sibling = parent->child[far];
    // Reddening the sibling makes both sides equally short, which passes the shortage up to the
    // parent.
    if (!sibling->child[near]->red && !sibling->child[far]->red) {
      sibling->red = true;
      node = parent;
      continue;
    }
    if (!sibling->child[far]->red) {
      sibling->child[near]->red = false;
      sibling->red = true;
      Rotate(sibling, far);
      sibling = parent->child[far];
    }
    sibling->red = parent->red;
    parent->red = sibling->child[far]->red = false;
    Rotate(parent, near);
    // The last rotation has restored the missing black, so this ends the loop.
    node = root_;
  }
  node->red = false;
}

}  // namespace Tresk
