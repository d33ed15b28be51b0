/*
 * Splits the GPU's draw cost among named parts. ChargeTo closes the running count and opens a new
 * one under another name, and Stop adds the finished count to its part. Without a device or GPU,
 * no count is started.
 */
#include "engine/graphics/pipeline/draw_tally.h"

#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/pipeline/render_view.h"

namespace Tresk {
namespace {

Host::Gpu* CountingGpu() {
  D3D9Device* device = GraphicGlobals::device;
  return device ? device->gpu.get() : nullptr;
}

}  // namespace

std::string_view BucketName(RenderBucket bucket) {
  constexpr std::string_view kNames[] = {"DepthOnly", "Opaque",         "CutOut", "AlphaBlended",
                                         "Additive",  "Multiplicative", "Custom", "None"};
  return kNames[static_cast<size_t>(bucket)];
}

void DrawTally::ChargeTo(std::string_view part) {
  // This must come before current_ changes, or the finished draws would be charged to the new
  // part.
  Stop();
  Host::Gpu* gpu = CountingGpu();
  if (!gpu) return;
  current_ = part;
  gpu->StartCounting();
  counting_ = true;
}

void DrawTally::ChargeTo(const RenderView& view, RenderBucket bucket) {
  std::string part(view.name.Text());
  part += ' ';
  part += BucketName(bucket);
  ChargeTo(part);
}

void DrawTally::Stop() {
  Host::Gpu* gpu = CountingGpu();
  if (!counting_ || !gpu) return;
  counting_ = false;
  const Host::DrawCost cost = gpu->StopCounting();
  const auto found = parts_.find(current_);
  (found != parts_.end() ? found->second : parts_[current_]) += cost;
}

Host::DrawCost DrawTally::Total() const {
  Host::DrawCost total;
  for (const auto& [name, cost] : parts_) total += cost;
  return total;
}

void DrawTally::Clear() {
  // A running count is closed first, so that its cost is erased with the rest.
  Stop();
  parts_.clear();
  frames_ = 0;
}

}  // namespace Tresk
