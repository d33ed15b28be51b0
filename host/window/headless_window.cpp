/*
 * Keeps the window's state in plain members and its events in a queue, with Send as the one way in
 * for both.
 */
#include "host/window/headless_window.h"

namespace Host {

// A monitor number outside the range falls back to 0, as 2 does with two monitors.
HeadlessWindow::HeadlessWindow(const WindowDesc& desc)
    : desc(desc),
      size_(desc.size),
      monitor_(desc.monitor > 0 && desc.monitor < kMonitorCount ? desc.monitor : 0) {}

void HeadlessWindow::Send(WindowEvent event) {
  using enum WindowEvent::Kind;
  // The state changes now, before PollEvent hands the event out.
  if (event.kind == Resized) size_ = event.size;
  if (event.kind == Minimized) minimized_ = true;
  if (event.kind == Restored || event.kind == Maximized) minimized_ = false;
  events_.push_back(event);
}

void HeadlessWindow::MoveToMonitor(int monitor) {
  monitor_ = monitor;
  Send({WindowEvent::Kind::Moved});
}

std::optional<WindowEvent> HeadlessWindow::PollEvent() {
  if (events_.empty()) return std::nullopt;
  const WindowEvent event = events_.front();
  events_.pop_front();
  return event;
}

bool HeadlessWindow::SetClientSize(Size size) {
  if (minimized_) Send({WindowEvent::Kind::Restored});
  Send({WindowEvent::Kind::Resized, size});
  return true;
}

}  // namespace Host
