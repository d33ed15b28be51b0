/*
 * Draws a dotted line between two points from a fixed set of pieces that the constructor spawns
 * and the destructor despawns. Show works out the length between the margins and the number of
 * dots, and Layout places, colours and stretches the pieces by the gauge. A line that needs more
 * dots than there are is hidden, and hidden_ keeps repeated Hide calls from doing the work again.
 */
#include "game/actors/enemies/detection_line.h"

#include <algorithm>

#include "engine/scene/scene_node.h"
#include "game/actors/characters/facing.h"
#include "game/actors/enemies/enemy_tuning.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/view/spawn.h"
#include "game/world/elements/section_element.h"
#include "game/world/visuals/common_game_object.h"

using Tresk::Color;
using Tresk::Vector3;

namespace {

CCommonGameObject* SpawnPiece(int asset) {
  CCommonGameObject* piece = SpawnGameObject(asset);
  if (piece) piece->SetCulling(CullingRegistration::Dynamic);
  return piece;
}

// The colour eases in and out: a gauge of 0.25 gives a blend of about 0.15, and 0.5 gives 0.5.
// Below fadeInGauge the alpha climbs from 0 in proportion to the gauge.
Color ColorAt(float gauge) {
  const EnemyLineTuning& tuning = LineTuning();
  Color color = Lerp(tuning.colorBegin, tuning.colorFinal, (1 - Tresk::CosF(Tresk::Pi * gauge)) / 2);
  if (gauge < tuning.fadeInGauge) color.a = gauge / tuning.fadeInGauge;
  return color;
}

// Growth is slow at first: a gauge of 0.5 gives about 0.29. At 1 a dot is as long as its segment,
// so neighbours touch.
float DotLengthAt(float gauge) {
  const EnemyLineTuning& tuning = LineTuning();
  const float growth = 1 - Tresk::CosF(Tresk::HalfPi * gauge);
  return tuning.segmentSize * Tresk::Lerp(tuning.dotCompletionStart, 1, growth);
}

}  // namespace

DetectionLine::DetectionLine(float maxLength)
    : startPiece_(SpawnPiece(Asset::kDetectionLineStart)),
      endPiece_(SpawnPiece(Asset::kDetectionLineEnd)),
      dots_(LevelPool()) {
  const float segmentSize = LineTuning().segmentSize;
  const int dotCount = segmentSize > 0 ? Tresk::TruncateToInt(std::ceil(maxLength / segmentSize)) : 0;
  for (int i = 0; i < dotCount; ++i) {
    // Pieces that fail to spawn are left out, so the loops over dots_ need no null check.
    if (CCommonGameObject* dot = SpawnPiece(Asset::kDetectionLineMiddle)) dots_.PushBack(dot);
  }
  Hide();
}

DetectionLine::~DetectionLine() {
  DespawnSceneObject(startPiece_);
  DespawnSceneObject(endPiece_);
  for (CCommonGameObject* dot : dots_) DespawnSceneObject(dot);
}

void DetectionLine::Show(const Vector3& from, const Vector3& to, float gauge) {
  const EnemyLineTuning& tuning = LineTuning();
  const float length = Distance(from, to) - (tuning.marginEnd + tuning.marginStart);
  if (length <= 0 || dots_.Empty()) return Hide();
  const auto wholeSegments = static_cast<size_t>(Tresk::FloorToInt(length / tuning.segmentSize));
  // Layout needs one dot more than the whole segments, so this check keeps its index inside dots_.
  if (wholeSegments >= dots_.Size()) return Hide();

  const Vector3 direction = Normalized(to - from);
  Layout(from + direction * tuning.marginStart, direction, length, wholeSegments + 1, Tresk::Saturate(gauge));
  hidden_ = false;
}

void DetectionLine::Hide() {
  if (hidden_) return;
  if (startPiece_) startPiece_->SetShown(false);
  if (endPiece_) endPiece_->SetShown(false);
  HideDotsFrom(0);
  hidden_ = true;
}

void DetectionLine::Layout(const Vector3& start, const Vector3& direction, float length, size_t dotCount,
                           float gauge) {
  const EnemyLineTuning& tuning = LineTuning();
  const Tresk::Quaternion rotation = LookRotation(direction);
  const Color color = ColorAt(gauge);
  const auto place = [&](CCommonGameObject* piece, float along, float stretch) {
    if (!piece) return;
    piece->node->SetWorldTransform({start + direction * along, rotation, {tuning.widthScale, 1, stretch}});
    piece->SetColorScale(color);
    piece->SetShown(true);
  };

  place(startPiece_, 0, 1);
  place(endPiece_, length, 1);
  const float dotLength = DotLengthAt(gauge);
  for (size_t i = 0; i < dotCount; ++i) {
    const float along = static_cast<float>(i) * tuning.segmentSize;
    // The last dot is cut off at the line's end: with segments of 0.4 and a length of 1, the third
    // starts at 0.8 and is at most 0.2 long.
    place(dots_[i], along, std::min(dotLength, length - along));
  }
  HideDotsFrom(dotCount);
}

void DetectionLine::HideDotsFrom(size_t first) {
  for (size_t i = first; i < dots_.Size(); ++i) {
    dots_[i]->node->SetWorldTransform(Tresk::Transform::Neutral);
    dots_[i]->SetShown(false);
  }
}
