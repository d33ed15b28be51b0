#pragma once

#include <memory>

namespace Host {

/// Counts itself among its device's live objects.
class LiveObject {
 public:
  explicit LiveObject(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
  LiveObject(const LiveObject&) = delete;
  LiveObject& operator=(const LiveObject&) = delete;
  ~LiveObject() { --*count_; }

 private:
  std::shared_ptr<int> count_;
};

}  // namespace Host
