// level_pictures NUMBER...: pictures of the sample's levels on the real device, for their authors, and a hash
// of each level's pictures, which repeats from run to run and changes with any pixel.
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/framework/view/camera_manager.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "game/world/zones/zone_fog.h"
#include "tests/play/solver/autoplayer.h"
#include "tests/play/solver/solution.h"
#include "tests/support/paths.h"
#include "tests/support/test_game.h"

namespace {

using namespace Testing;

// In TakePictures a picture is taken on steps 60, 120 and so on of the solution, and the others
// are played without filling pixels.
constexpr int kFramesBetweenMoments = 60;
// Two columns by three rows make the six moments that KeepMoments saves; the "1..6" that
// TakePictures prints has to follow a change here.
constexpr int kSheetColumns = 2;
constexpr int kSheetRows = 3;
constexpr int kBytesPerPixel = 4;

/// Filling pixels is most of a software renderer's work, and few frames are looked at.
void SetDrawing(bool on) { (on ? glDisable : glEnable)(GL_RASTERIZER_DISCARD); }

// Steps the game exactly once, like a plain Step, so a drawn frame can stand in for an undrawn one
// without shifting the solution's timing. Drawing is switched on before the step and off only
// after the screenshot is taken.
Picture DrawFrame(TestGame& game) {
  SetDrawing(true);
  game.Step();
  const Picture picture = game.Screenshot();
  SetDrawing(false);
  return picture;
}

// Aims the spare camera so that the whole map fits in a 16:9 picture: it stays 45 units from the
// map's centre, and only the field of view adapts to the map's size.
void LookAtAllOf(const Sample::LevelMap& map) {
  constexpr float kPitch = 62 * Tresk::DegToRad;
  constexpr float kDistance = 45;
  constexpr float kAspect = 16.0f / 9;
  // The framed corners lie outside the map, by one tile at the sides and two at the far and near
  // ends, which leaves a margin.
  const Tresk::Vector3 first = CellCentre(map.CellOf({-1, -2}));
  const Tresk::Vector3 last = CellCentre(map.CellOf({map.Width(), map.Height() + 1}));
  // The depth looks shorter by the sine of the pitch, and the width is turned into the height it
  // needs at this aspect; the larger wins. For a span 32 wide and 18 deep, that is max(15.9, 18) =
  // 18.
  const float height = std::max((last.z - first.z) * Tresk::SinF(kPitch), (last.x - first.x) / kAspect);
  // The near edge is closer to the camera than the centre by about a quarter of the depth (cos 62°
  // / 2 = 0.23), so the angle is measured at that distance. For the span above: 2 * atan(9 /
  // 40.5), about 25 degrees.
  const float fov = 2 * Tresk::Atan2F(height / 2, kDistance - (last.z - first.z) / 4);
  const Tresk::Vector3 back{0, Tresk::SinF(kPitch), Tresk::CosF(kPitch)};
  Game::Camera().Settings(CameraPreset::Spare) = {
      .offset = (first + last) / 2 + back * kDistance, .fovWide = fov, .fovNarrow = fov, .pitch = -kPitch};
  Game::Camera().SetPreset(CameraPreset::Spare, 0);
}

// Switches off the level's fog zones for an unobstructed view and lets play go on meanwhile, so
// the level has to be started again before its solution is played.
Picture Overview(TestGame& game, const Sample::LevelBuilder& layout) {
  Autoplayer player([&] { game.Step(); }, kSolutionStep);
  player.Wait(1.5);
  for (const Sample::Thing& thing : layout.things) {
    if (auto* fog = dynamic_cast<CZoneFog*>(Game::World().Section().FindElement(thing.id)))
      fog->active = false;
  }
  LookAtAllOf(layout.map);
  player.Wait(1.5);
  const Picture picture = DrawFrame(game);
  Game::Camera().SetPreset(CameraPreset::Play, 0);
  return picture;
}

// Writes one sheet pixel for each 2 by 2 block, as the mean of two diagonal pixels of the block.
// The left and top are in sheet pixels, and the sheet must already have room there; an odd last
// row or column is dropped.
void PasteAtHalfSize(const Picture& picture, Host::Image& sheet, int left, int top) {
  for (int y = 0; y < picture.Height() / 2; ++y) {
    for (int x = 0; x < picture.Width() / 2; ++x) {
      const Tresk::Color mean = Lerp(picture.At(2 * x, 2 * y), picture.At(2 * x + 1, 2 * y + 1), 0.5f);
      auto* pixel = &sheet.rgba[((top + y) * sheet.width + left + x) * kBytesPerPixel];
      for (const float channel : {mean.r, mean.g, mean.b, 1.0f})
        *pixel++ = static_cast<uint8_t>(channel * 255);
    }
  }
}

/// A level's pictures, saved under its name and hashed together, so that one line tells whether any changed.
class Album {
 public:
  explicit Album(std::string name) : name_(std::move(name)) {}

  void Keep(const Picture& picture, const std::string& suffix) {
    picture.Keep(name_ + "_" + suffix);
    // The hash so far seeds the next one, so the result depends on the order of the pictures as
    // well as on their pixels.
    hash_ = picture.Hash(hash_);
  }
  const std::string& Name() const { return name_; }
  uint64_t Hash() const { return hash_; }

 private:
  std::string name_;
  uint64_t hash_ = Picture::kHashStart;
};

/// Evenly spread moments, each by itself and all on one sheet.
void KeepMoments(const std::vector<Picture>& moments, Album& album) {
  constexpr int kCount = kSheetColumns * kSheetRows;
  // The first moment's size lays out the whole sheet, so there must be at least one moment and all
  // must be equally large.
  const int width = moments[0].Width() / 2, height = moments[0].Height() / 2;
  Host::Image sheet{.width = width * kSheetColumns, .height = height * kSheetRows, .rgba = {}};
  sheet.rgba.resize(static_cast<size_t>(sheet.width * sheet.height * kBytesPerPixel));
  for (int i = 0; i < kCount; ++i) {
    // Integer division spreads the picks from the first moment to the last: 13 moments give the
    // indices 0, 2, 4, 7, 9 and 12. With fewer than six, some are repeated.
    const Picture& moment = moments[i * (moments.size() - 1) / (kCount - 1)];
    album.Keep(moment, std::to_string(i + 1));
    PasteAtHalfSize(moment, sheet, i % kSheetColumns * width, i / kSheetColumns * height);
  }
  album.Keep(Picture(std::move(sheet)), "play");
}

void TakePictures(int number) {
  const Sample::CompiledLevel level = CompileSampleLevel(number);
  Album album((number < 10 ? "level0" : "level") + std::to_string(number));
  TestGame game({.backend = Host::Backend::Real, .step = kSolutionStep});
  game.Start();
  // SetDrawing calls OpenGL, which needs a current context, so it comes after the game's start.
  SetDrawing(false);
  game.StartLevel(level.layout.World(), level.layout.Level());
  album.Keep(Overview(game, level.layout), "overview");

  // A fresh start undoes what the overview changed, and the solution begins from the level's first
  // frame.
  game.StartLevel(level.layout.World(), level.layout.Level());
  std::vector<Picture> moments;
  int frame = 0;
  const Playthrough playthrough = PlaySolution(level, [&] {
    if (++frame % kFramesBetweenMoments != 0) return game.Step();
    moments.push_back(DrawFrame(game));
  });
  // The closing frame is kept too, so the list isn't empty even if the solution takes fewer than
  // 60 steps.
  moments.push_back(DrawFrame(game));
  KeepMoments(moments, album);
  // A lost playthrough still leaves its pictures and hash; the report is only printed besides.
  if (!playthrough.won) std::fputs(playthrough.report.c_str(), stdout);
  std::printf("%s_{overview,play,1..6}.png\n", BuildPath("pictures/" + album.Name()).c_str());
  std::printf("%s %016llx\n", album.Name().c_str(), static_cast<unsigned long long>(album.Hash()));
}

}  // namespace

int main(int count, char** arguments) {
  if (count < 2) std::puts("Usage: level_pictures NUMBER...");
  for (int i = 1; i < count; ++i) TakePictures(std::atoi(arguments[i]));
  return count < 2 ? EXIT_FAILURE : EXIT_SUCCESS;
}
