#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "sample/art/image.h"

namespace Sample {

/// DejaVu Sans, rasterised at one size.
class Typeface {
 public:
  enum class Weight { Regular, Bold };

  struct Glyph {
    Image image;   ///< White, as wide as its ink and as high as a line.
    int left = 0;  ///< From the pen to the image.
    int advance = 0;
  };

  /// A missing font file is fatal.
  Typeface(Weight weight, int lineHeight);
  ~Typeface();

  int LineHeight() const { return lineHeight_; }
  /// Null for a character that the font lacks.
  std::optional<Glyph> Render(char16_t code) const;
  /// Paints one line of UTF-8 text, centred on a point.
  void Write(Image& image, std::string_view text, Vector2 center, const Color& color) const;

 private:
  struct Face;

  std::unique_ptr<Face> face_;
  int lineHeight_ = 0;
};

}  // namespace Sample
