/*
 * Stands in for a real window: events come from Send, and requests such as Show or ShowCursor are
 * merely recorded in public members for a test to read. SetClientSize goes through Send too, so
 * its caller finds the resulting events in PollEvent.
 */
#pragma once

#include <deque>

#include "host/window/window.h"

namespace Host {

/// A window without a display, on which a test plays the user and the desktop.
class HeadlessWindow final : public Window {
 public:
  static constexpr Size kDesktopSize{1920, 1080};
  static constexpr int kMonitorCount = 2;

  explicit HeadlessWindow(const WindowDesc& desc);

  /// Queues an event and changes the window as it says.
  void Send(WindowEvent event);
  void MoveToMonitor(int monitor);

  void Show() override { shown = true; }
  std::optional<WindowEvent> PollEvent() override;
  Size ClientSize() const override { return size_; }
  // A 640 by 480 window with a density of 2 has 1280 by 960 pixels to draw on.
  Size DrawableSize() const override { return {size_.width * pixelDensity, size_.height * pixelDensity}; }
  bool SetClientSize(Size size) override;
  bool IsMinimized() const override { return minimized_; }
  int MonitorCount() const override { return kMonitorCount; }
  int Monitor() const override { return monitor_; }
  Size DesktopSize() const override { return kDesktopSize; }
  Size DisplayModeSize() const override { return desc.fullscreen ? desc.size : kDesktopSize; }
  void ShowCursor(bool show) override { cursorShown = show; }
  void ConfineCursor(bool confine) override { cursorConfined = confine; }
  void KeepDisplayAwake(bool awake) override { displayKeptAwake = awake; }

  // Stays as requested at creation; later resizing changes size_ alone.
  const WindowDesc desc;
  int pixelDensity = 1;
  bool shown = false;
  bool cursorShown = true;
  bool cursorConfined = false;
  bool displayKeptAwake = false;

 private:
  Size size_;
  int monitor_ = 0;
  bool minimized_ = false;
  // Oldest first; PollEvent takes from the front.
  std::deque<WindowEvent> events_;
};

}  // namespace Host
