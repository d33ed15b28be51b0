#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/graphics/pipeline/render_bucket.h"
#include "host/gpu/gpu_types.h"

namespace Tresk {

class RenderView;

/// What the frames' draws cost the device, by the part of the frame that made them: a view's bucket, or
/// what the frame draws outside the buckets (screen quads, the UI, debug primitives). Counting makes the
/// device finish each part's draws before the next part starts, so only measurements turn it on, through
/// GraphicGlobals::drawTally.
class DrawTally {
 public:
  static constexpr std::string_view kOutsideBuckets = "outside buckets";

  using Parts = std::map<std::string, Host::DrawCost, std::less<>>;

  /// Charges the draws since the last call to the part named then, and the coming ones to `part`.
  void ChargeTo(std::string_view part);
  void ChargeTo(const RenderView& view, RenderBucket bucket);
  /// Charges the draws since the last ChargeTo, and counts no more until the next.
  void Stop();

  /// The parts by name, added up over the frames since the last Clear.
  const Parts& ByPart() const { return parts_; }
  Host::DrawCost Total() const;
  int Frames() const { return frames_; }
  void Clear();

  /// Called at the start of every frame that is drawn.
  void BeginFrame() { ++frames_; }

 private:
  Parts parts_;
  std::string current_;
  bool counting_ = false;
  int frames_ = 0;
};

/// "Opaque", "AlphaBlended" and so on.
std::string_view BucketName(RenderBucket bucket);

}  // namespace Tresk
