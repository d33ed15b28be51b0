/*
 * Paints sprites on request and later packs them into textures. `Add` keeps one image for each
 * frame name; `WriteTo` sorts the images by height, spreads them over sheets and writes a texture
 * and a sprite set for each sheet. Placed frames point into the atlas's map, so it must not change
 * until the sheets are written.
 */
#include "sample/interface/sprite_atlas.h"

#include <algorithm>

#include "authoring/package/package_writer.h"
#include "sample/interface/sprites.h"

namespace Sample {
namespace {

constexpr int kSheetSize = 2048;
/// Each frame's edge is repeated around it, so that filtering never reaches its neighbours.
constexpr int kBorder = 1;

struct PlacedFrame {
  const std::string* name = nullptr;
  const Image* image = nullptr;
  int left = 0;
  int top = 0;
};

/// One texture, filled shelf by shelf with frames of falling height.
struct Sheet {
  struct Shelf {
    int top = 0;
    int used = 0;
  };

  bool Place(PlacedFrame frame) {
    const int frameWidth = frame.image->Width() + 2 * kBorder;
    const int frameHeight = frame.image->Height() + 2 * kBorder;
    // The first shelf with enough width will do, without a look at its height: frames must come
    // tallest first, so the one that opened the shelf is at least as high.
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& each) { return each.used + frameWidth <= kSheetSize; });
    if (shelf == shelves.end()) {
      // An empty sheet takes its first frame whatever its size, so a new sheet in `WriteTo` does
      // not refuse one.
      if (!frames.empty() && height + frameHeight > kSheetSize) return false;
      shelf = shelves.insert(shelf, {height, 0});
      height += frameHeight;
    }
    // Points at the picture inside its border. A first frame of 100 by 50 pixels uses 102 by 52
    // and sits at 1, 1; the next on its shelf starts at 103.
    frame.left = shelf->used + kBorder;
    frame.top = shelf->top + kBorder;
    frames.push_back(frame);
    shelf->used += frameWidth;
    width = std::max(width, shelf->used);
    return true;
  }

  std::vector<Shelf> shelves;
  std::vector<PlacedFrame> frames;
  int width = 0;
  int height = 0;
};

const Color& Clamped(const Image& image, int x, int y) {
  return image.At(std::clamp(x, 0, image.Width() - 1), std::clamp(y, 0, image.Height() - 1));
}

/// A clear pixel takes the colour of a painted neighbour, or filtering would draw a fringe.
Color WithoutFringe(const Image& image, int x, int y) {
  const Color& own = Clamped(image, x, y);
  // Goes through the 3 by 3 pixels around this one from the top left. The colour it finds gets
  // alpha 0, so the pixel stays invisible.
  for (int i = 0; i < 9 && own.a == 0; ++i) {
    const Color& neighbour = Clamped(image, x + i % 3 - 1, y + i / 3 - 1);
    if (neighbour.a > 0) return WithAlpha(neighbour, 0);
  }
  return own;
}

void WriteSheet(const Sheet& sheet, const std::string& name, Authoring::PackageWriter& package) {
  Image texture(sheet.width, sheet.height);
  Authoring::SpriteSetSource set{.texture = name + "_texture"};
  const auto width = static_cast<float>(sheet.width);
  const auto height = static_cast<float>(sheet.height);
  for (const auto& [frameName, image, left, top] : sheet.frames) {
    for (int y = -kBorder; y < image->Height() + kBorder; ++y) {
      for (int x = -kBorder; x < image->Width() + kBorder; ++x)
        texture.At(left + x, top + y) = WithoutFringe(*image, x, y);
    }
    set.frames.push_back({*frameName, left / width, top / height, (left + image->Width()) / width,
                          (top + image->Height()) / height});
  }
  package.Add(set.texture, texture.ToTexture()).Add(name, set);
}

}  // namespace

std::string SpriteAtlas::Add(const SourceLine& line, const std::string& sprite, int width, int height,
                             float fineness) {
  const std::string name = sprite.substr(0, sprite.find(':'));
  const SpriteRecipe* recipe = FindSprite(name);
  if (!recipe) line.Fail("nothing paints the sprite " + name);
  if (recipe->fixedSize > 0) width = height = recipe->fixedSize;

  const std::string frame = name_ + "/" + sprite + "@" + std::to_string(width) + "x" + std::to_string(height);
  // A name that is there already is not painted again, so `fineness` and `line` are those of its
  // first request.
  if (const auto [entry, added] = frames_.try_emplace(frame, width, height); added) {
    // Without a colon the start is capped at the end of the string, since `substr` throws beyond
    // it, and the variant is empty.
    recipe->paint({entry->second, fineness, sprite.substr(std::min(name.size() + 1, sprite.size())), line});
  }
  return frame;
}

std::vector<std::string> SpriteAtlas::WriteTo(Authoring::PackageWriter& package) const {
  std::vector<PlacedFrame> frames;
  for (const auto& [name, image] : frames_) frames.push_back({&name, &image});
  // Stable, so frames of equal height keep the order of their names.
  std::ranges::stable_sort(frames, std::greater(),
                           [](const PlacedFrame& frame) { return frame.image->Height(); });

  std::vector<Sheet> sheets;
  for (const PlacedFrame& frame : frames) {
    // `Place` changes the sheet that accepts the frame, and `none_of` stops there, so the frame
    // lands on one sheet.
    if (std::ranges::none_of(sheets, [&](Sheet& sheet) { return sheet.Place(frame); }))
      sheets.emplace_back().Place(frame);
  }
  std::vector<std::string> names;
  for (const Sheet& sheet : sheets) {
    WriteSheet(sheet, names.emplace_back("sprites/" + name_ + std::to_string(names.size()) + "#set"),
               package);
  }
  return names;
}

}  // namespace Sample
