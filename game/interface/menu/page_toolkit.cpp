#include "game/interface/menu/page_toolkit.h"

#include <algorithm>

#include "game/interface/menu/page.h"

void AspectScale(Menu::CItem& item, float blend) {
  const float scale = Tresk::Lerp(1 / item.Page().AspectRatioToScreen(), 1.0f, blend);
  item.Node().SetScale({scale, scale});
}

void ApproachAlpha(Menu::CItem& item, float target, float speed, float step) {
  const float gap = target - item.Alpha();
  const float stride = speed * step;
  item.SetAlpha(speed == 0 || Tresk::AbsF(gap) <= stride ? target
                                                         : item.Alpha() + std::copysign(stride, gap));
}

std::string FormatTime(float seconds) {
  constexpr int kLongest = 59 * 60 + 59;
  const int whole = std::clamp(Tresk::TruncateToInt(seconds), 0, kLongest);
  char text[8];
  Tresk::FormatString(text, "%d:%02d", whole / 60, whole % 60);
  return text;
}
