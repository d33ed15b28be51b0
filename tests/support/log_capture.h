#pragma once

#include <mutex>
#include <string>

#include "host/system/log.h"

namespace Testing {

/// Collects the log, instead of printing it, for as long as it lives.
class LogCapture final : public Host::LogSink {
 public:
  LogCapture() { previous_ = Host::SetLogSink(this); }
  ~LogCapture() override { Host::SetLogSink(previous_); }

  std::string Text() const {
    const std::lock_guard lock(lock_);
    return text_;
  }
  bool Contains(std::string_view part) const { return Text().find(part) != std::string::npos; }

 private:
  void Write(std::string_view line) override {
    const std::lock_guard lock(lock_);
    text_.append(line).append("\n");
  }

  mutable std::mutex lock_;
  std::string text_;
  Host::LogSink* previous_ = nullptr;
};

}  // namespace Testing
