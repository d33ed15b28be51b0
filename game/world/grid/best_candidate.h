#pragma once

#include <optional>

/// Keeps the candidate with the lowest score; of equal ones, the first.
template <class T>
class BestCandidate {
 public:
  void Offer(const T& candidate, double score) {
    if (best_ && !(score < score_)) return;
    best_ = candidate;
    score_ = score;
  }

  bool Found() const { return best_.has_value(); }
  T ValueOr(const T& fallback) const { return best_.value_or(fallback); }

 private:
  std::optional<T> best_;
  double score_ = 0;
};
