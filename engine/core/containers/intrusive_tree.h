#pragma once

namespace Tresk {

/// The links of a tree node: `class Node : public IntrusiveTree<Node>`. The tree owns nothing; a node that is
/// destroyed hands its children to its parent.
template <class Node>
class IntrusiveTree {
 public:
  IntrusiveTree(const IntrusiveTree&) = delete;
  IntrusiveTree& operator=(const IntrusiveTree&) = delete;

  Node* Parent() const { return static_cast<Node*>(parent_); }
  Node* FirstChild() const { return static_cast<Node*>(firstChild_); }
  Node* NextSibling() const { return static_cast<Node*>(nextSibling_); }

  /// The next node of a walk over the tree under `root`, parents before their children; null after the last.
  Node* NextInPreOrder(const Node* root) const {
    return firstChild_ ? FirstChild() : NextSkippingChildren(root);
  }

  /// The same, leaving out this node's descendants.
  Node* NextSkippingChildren(const Node* root) const {
    for (const IntrusiveTree* node = this; node && node != root; node = node->parent_) {
      if (node->nextSibling_) return node->NextSibling();
    }
    return nullptr;
  }

  /// Moves the node, with its descendants, under `parent`; null only unlinks it.
  void LinkAsFirstChild(Node* parent) {
    Unlink();
    if (IntrusiveTree* links = parent) LinkBetween(*links, nullptr, links->firstChild_);
  }
  void LinkAsLastChild(Node* parent) { MoveToEndOf(parent); }

  /// Takes the node, with its descendants, out of its parent's children.
  void Unlink() {
    if (!parent_) return;
    (previousSibling_ ? previousSibling_->nextSibling_ : parent_->firstChild_) = nextSibling_;
    (nextSibling_ ? nextSibling_->previousSibling_ : parent_->lastChild_) = previousSibling_;
    parent_ = nextSibling_ = previousSibling_ = nullptr;
  }

  /// Moves the children, in order, to the end of the parent's children, then unlinks the node.
  void DetachAll() {
    while (firstChild_) firstChild_->MoveToEndOf(parent_);
    Unlink();
  }

 protected:
  IntrusiveTree() = default;
  ~IntrusiveTree() { DetachAll(); }

 private:
  void MoveToEndOf(IntrusiveTree* parent) {
    Unlink();
    if (parent) LinkBetween(*parent, parent->lastChild_, nullptr);
  }

  void LinkBetween(IntrusiveTree& parent, IntrusiveTree* previous, IntrusiveTree* next) {
    parent_ = &parent;
    previousSibling_ = previous;
    nextSibling_ = next;
    (previous ? previous->nextSibling_ : parent.firstChild_) = this;
    (next ? next->previousSibling_ : parent.lastChild_) = this;
  }

  IntrusiveTree* parent_ = nullptr;
  IntrusiveTree* firstChild_ = nullptr;
  IntrusiveTree* lastChild_ = nullptr;
  IntrusiveTree* nextSibling_ = nullptr;
  IntrusiveTree* previousSibling_ = nullptr;
};

}  // namespace Tresk
