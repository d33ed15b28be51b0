/*
 * Shows the subtitles of a cutscene in time with it, taking both order and timing from the keys of
 * the text bank. Start finds the first row, Update compares the time with the current row, and
 * Next moves on while the rows stay consecutive. A parsed row means that subtitles are running.
 */
#include "game/interface/presentation/cinematic_subtitles.h"

#include <algorithm>
#include <charconv>

#include "game/interface/gui/gui_manager.h"
#include "game/interface/hud/hud_sub_titles.h"
#include "game/interface/text/text_manager.h"

namespace {

constexpr std::string_view kLineMarker = "_TEXT_";
constexpr size_t kLongestKey = 63;

/// Reads the numbers of a key. Once something is amiss it stays failed.
struct KeyReader {
  void Skip(size_t count) {
    ok = ok && rest.size() >= count;
    if (ok) rest.remove_prefix(count);
  }

  // A missing or too large number fails the reader, and Skip then no longer moves.
  uint16_t ReadNumber() {
    uint16_t number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    ok = ok && error == std::errc();
    Skip(static_cast<size_t>(end - rest.data()));
    return number;
  }

  // Reads hours, minutes, seconds and hundredths, each parted by any one character: "00:01:05:50"
  // gives 65.5.
  float ReadTime() {
    double seconds = ReadNumber() * 3600.0;
    for (const double unit : {60.0, 1.0, 0.01}) {
      Skip(1);
      seconds += ReadNumber() * unit;
    }
    return static_cast<float>(seconds);
  }

  std::string_view rest;
  bool ok = true;
};

std::span<const Tresk::TextEntry> SubtitleRows() { return Game::Text().Bank(TextBank::Subtitles).Rows(); }

}  // namespace

std::optional<CinematicSubtitleRow> CinematicSubtitleRow::Parse(std::string_view key) {
  const size_t marker = key.find(kLineMarker);
  if (key.size() > kLongestKey || marker == std::string_view::npos) return std::nullopt;

  KeyReader reader{key.substr(marker + kLineMarker.size())};
  // The prefix is a view into the key, so the key must outlive the row. Numbers count from 1 in
  // the key and from 0 here.
  CinematicSubtitleRow row{.prefix = key.substr(0, marker), .number = reader.ReadNumber() - 1};
  if (!reader.rest.starts_with('#')) return std::nullopt;
  reader.Skip(1);
  row.start = reader.ReadTime();
  reader.Skip(2);
  row.end = reader.ReadTime();
  return reader.ok ? std::optional(row) : std::nullopt;
}

void CinematicSubtitles::Start(int cutscene) {
  Stop();
  if (cutscene < 0 || cutscene >= kCutsceneCount) return;
  const std::string firstKey = std::string(kCinematicPrefixes[static_cast<size_t>(cutscene)]) + "_TEXT_01";
  const auto rows = SubtitleRows();
  const auto first =
      std::ranges::find_if(rows, [&](const auto& row) { return row.key.starts_with(firstKey); });
  if (first == rows.end() || !first->key.starts_with(firstKey + '#')) return;

  rowIndex_ = static_cast<size_t>(first - rows.begin());
  row_ = CinematicSubtitleRow::Parse(first->key);
  if (row_) Game::Gui().MainLayer().ShowPage(PageName::kSubtitles, 0, /*keepActive=*/true);
}

// Before its start a row shows no line. Past its end one call moves on by one row, which is shown
// from the next call on.
void CinematicSubtitles::Update(float time) {
  if (!row_) return;
  if (time > row_->end) return Next();
  if (auto* page = dynamic_cast<CHUDSubTitles*>(Game::Gui().MainLayer().FindPage(PageName::kSubtitles))) {
    page->SetLine(time >= row_->start ? &SubtitleRows()[rowIndex_] : nullptr);
  }
}

void CinematicSubtitles::Next() {
  const auto rows = SubtitleRows();
  const auto next =
      ++rowIndex_ < rows.size() ? CinematicSubtitleRow::Parse(rows[rowIndex_].key) : std::nullopt;
  // A new prefix, a gap in the numbers or an unreadable key ends the subtitles.
  if (next && next->prefix == row_->prefix && next->number == row_->number + 1) {
    row_ = next;
  } else {
    Stop();
  }
}

void CinematicSubtitles::Stop() {
  // The page is hidden only if a row was active, so Stop may be called at any time.
  if (std::exchange(row_, std::nullopt)) Game::Gui().MainLayer().HidePage(PageName::kSubtitles, 0);
}
