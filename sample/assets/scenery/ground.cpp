// The ground's textures and materials. They are kept calm, so that figures stand out against them.

#include <algorithm>

#include "game/framework/resources/asset_table.h"
#include "game/world/ground/ground_tiler.h"
#include "sample/assets/package_builder.h"
#include "sample/assets/recipe.h"
#include "sample/assets/scenery/chasms.h"
#include "sample/assets/scenery/patterns.h"

namespace Sample {
namespace {

using namespace Tresk;

/// A texture covers 4.8 units, which are about 360 pixels of a 720-line screen.
constexpr int kTextureSide = 256;
constexpr int kMaskSide = 32;

enum class Pattern { Soil, Pebbles, Tufts, Ripples, Cobbles, Slabs, Chequers, Planks, Plates };

struct GroundLook {
  Pattern pattern = Pattern::Soil;
  std::uint32_t main = 0;
  /// Of the soil's patches, or of what lies between the stones.
  std::uint32_t second = 0;
  /// Stones or specks across the texture.
  int count = 8;
  /// The share of stones that are there.
  float coverage = 1;
};

constexpr GroundLook kGroundLooks[Asset::kGroundLayerCount] = {
    {Pattern::Pebbles, 0x48434E, 0x423D48, 5},          // ash
    {Pattern::Pebbles, 0x9A8F7E, 0x918574, 11},         // gravel
    {Pattern::Ripples, 0x8E7960, 0x88735B, 5},          // folded earth
    {Pattern::Pebbles, 0xBFA273, 0xB6986A, 5},          // path
    {Pattern::Tufts, 0x93A85C, 0x9FAB62, 6},            // thin grass
    {Pattern::Tufts, 0x6FA055, 0x68984F, 9},            // grass
    {Pattern::Cobbles, 0xA29E94, 0x87837A, 11},         // cobbles
    {Pattern::Cobbles, 0x9A9182, 0x85745E, 11, 0.55f},  // cobbles in earth
    {Pattern::Slabs, 0xBDB5A3, 0x9F9786, 6},            // slabs
    {Pattern::Slabs, 0xAEA28A, 0xA09073, 6, 0.7f},      // slabs in earth
    {Pattern::Cobbles, 0x889F74, 0x769A5A, 11, 0.45f},  // cobbles in grass
    {Pattern::Cobbles, 0xB5A483, 0xC7B283, 11, 0.55f},  // cobbles in sand
    {Pattern::Ripples, 0xD2BD8B, 0xCAB37F, 8},          // sand
    {Pattern::Chequers, 0xCFC8B8, 0xC0B8A6, 8},         // light marble
    {Pattern::Chequers, 0x56656A, 0x4C5A5F, 8},         // dark marble
    {Pattern::Planks, 0xA67C52, 0x87623F, 16},          // parquet
    {Pattern::Plates, 0xA8935F, 0x8F7B4B, 4},           // brass
    {Pattern::Plates, 0x5F9490, 0x4F807E, 4},           // verdigris
    {Pattern::Plates, 0x4F6680, 0x5E86A0, 8},           // blued steel
    {Pattern::Tufts, 0xABA868, 0xB3AA6E, 7},            // steppe
    {Pattern::Cobbles, 0x7F8794, 0x717987, 5},          // blue stone
    {Pattern::Cobbles, 0xB39C88, 0x9A8573, 16},         // small cobbles
    {Pattern::Cobbles, 0x53555E, 0x474950, 11},         // dark cobbles
    {Pattern::Soil, 0x587A5A, 0x5F805C},                // moss
    {Pattern::Cobbles, 0x585160, 0x4D4654, 8, 0.4f},    // rubble
    {Pattern::Slabs, 0x7C8890, 0x68747C, 4},            // workshop floor
};

Color Soil(const Color& main, const Color& patches, Vector2 uv) {
  const float swell = 0.65f * Swells(uv, 5, 5, 1) + 0.35f * Swells(uv, 13, 13, 2);
  return Lerp(main, patches, Step(swell, 0.52f, 0.05f));
}

Color Paving(const GroundLook& look, const Piece& piece, float piecesAcross, Vector2 uv) {
  const Color between = Soil(Rgb(look.second), Shade(Rgb(look.second), 0.96f), uv);
  if (piece.chance > look.coverage) return between;
  const float texel = piecesAcross / kTextureSide;
  const Color stone = Shade(Rgb(look.main), 0.96f + 0.08f * piece.chance / look.coverage);
  return Lerp(between, stone, Step(piece.inset, texel, 0.7f * texel));
}

Color GroundAt(const GroundLook& look, Vector2 uv) {
  const Color main = Rgb(look.main), second = Rgb(look.second);
  const int count = look.count;
  switch (look.pattern) {
    case Pattern::Ripples: {
      const float phase = (uv.y * count + uv.x + 1.3f * Swells(uv, 4, 3, 3)) * TwoPi;
      return Lerp(main, second, Step(SinF(phase), 0.4f, 0.3f));
    }
    case Pattern::Cobbles: return Paving(look, Cobbles(uv, count), count, uv);
    case Pattern::Slabs: return Paving(look, Bricks(uv, count * 3 / 4, count, 1.4f, 0.5f), count, uv);
    case Pattern::Planks: return Paving(look, Bricks(uv, 3, count, count / 3.0f, 0.4f), count, uv);
    case Pattern::Chequers: {
      const Piece tile = Bricks(uv, count, count, 1, 0);
      return Shade((tile.column + tile.row) % 2 == 0 ? main : second, 0.98f + 0.04f * Swells(uv, 9, 14, 4));
    }
    case Pattern::Plates: {
      const Piece plate = Bricks(uv, count, count, 1, 0);
      const float inlay = 1 - Step(AbsF(plate.inset - 0.2f), 0.02f, 0.02f);
      return Lerp(Paving(look, plate, count, uv), second, inlay * 0.6f);
    }
    default: return Soil(main, second, uv);
  }
}

/// Each keeps inside its own square, so none crosses the texture's edge.
void ScatterSpecks(Image& image, const GroundLook& look) {
  const float square = static_cast<float>(kTextureSide) / look.count;
  for (int i = 0; i < look.count * look.count; ++i) {
    if (Noise(i, 0, look.count) < 0.35f) continue;
    const Vector2 corner{static_cast<float>(i % look.count), static_cast<float>(i / look.count)};
    const Vector2 at = (corner + Vector2{0.2f + 0.6f * Noise(i, 1), 0.2f + 0.6f * Noise(i, 2)}) * square;
    const Color color = Shade(Rgb(look.main), Noise(i, 3) < 0.5f ? 0.87f : 1.1f);
    if (look.pattern == Pattern::Pebbles) {
      image.Line(at, at + Vector2{1.5f, 0}, 2.5f + 2.5f * Noise(i, 4), color);
    } else {
      for (const float lean : {-1.0f, 0.0f, 1.0f})
        image.Line(at + Vector2{1.5f * lean, 2}, at + Vector2{3.5f * lean, AbsF(lean) - 3.5f}, 1.3f, color);
    }
  }
}

Image GroundTexture(const AssetRequest& request) {
  const GroundLook& look = kGroundLooks[request.asset - Asset::kFirstGroundTexture];
  Image image(kTextureSide, kTextureSide);
  image.Fill([&](Vector2 uv) { return GroundAt(look, uv); });
  if (look.pattern == Pattern::Pebbles || look.pattern == Pattern::Tufts) ScatterSpecks(image, look);
  return image;
}

/// From a point of a cell, whose side is 1, to the neighbours that a pattern asks to be higher. Where two of
/// them are near it is less, which rounds the corner between them.
float DistanceToHigher(const GroundTilePattern& pattern, Vector2 at) {
  constexpr Vector2 kNeighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  const auto gap = [](float side, float position) {
    return side < 0 ? position : side > 0 ? 1 - position : 0;
  };
  Vector2 nearness;
  for (int i = 0; i < 8; ++i) {
    if ((pattern.valueMask >> i & 1) == 0) continue;
    const float distance = Length(Vector2{gap(kNeighbours[i].x, at.x), gap(kNeighbours[i].y, at.y)});
    nearness = {Length(nearness), Saturate(1 - distance)};
  }
  return 1 - Length(nearness);
}

/// How far the upper layer covers a point of a cell. Natural ground has a wavy, soft edge.
float Cover(const GroundTilePattern& pattern, Vector2 at, bool natural, int seed) {
  constexpr float kSpill = 0.4f;
  // Nothing at the cell's border, where the mask must meet any other.
  const float wave = SinF(at.x * Pi) * SinF(at.y * Pi) * (Swells(at, 3, 3, seed) - 0.5f);
  return 1 -
         Step(DistanceToHigher(pattern, at) + (natural ? 0.4f * wave : 0), kSpill, natural ? 0.09f : 0.035f);
}

Image BlendMasks(const AssetRequest& request) {
  const GroundLook& look = kGroundLooks[request.asset - Asset::kFirstGroundBlendMask];
  const bool natural = look.pattern <= Pattern::Cobbles || look.coverage < 1;
  Image atlas(static_cast<int>(kMaskSide / kTileSize.x), static_cast<int>(kMaskSide / kTileSize.y),
              Color::Black);
  for (const GroundTilePattern& pattern : GroundTilePatterns()) {
    for (const auto [column, row] : TileVariants(pattern.tile)) {
      for (int i = 0; i < kMaskSide * kMaskSide; ++i) {
        const int x = i % kMaskSide, y = i / kMaskSide;
        // The shader puts the centres of the outermost texels on the cell's border.
        const Vector2 at = Vector2{static_cast<float>(x), static_cast<float>(y)} / (kMaskSide - 1);
        atlas.At(column * kMaskSide + x, row * kMaskSide + y).r =
            Cover(pattern, at, natural, column + 4 * row);
      }
    }
  }
  return atlas;
}

/// The game replaces the textures, all but that of the cells that no tile fits.
void AddGroundMaterial(const AssetRequest& request, PackageBuilder& package) {
  using Authoring::Property;
  const bool blend = request.asset == Asset::kMaterialGroundBlend;
  const std::string glaring = package.AddTexture(Image(1, 1, Rgb(0xFF00FF)).ToTexture());
  Authoring::MaterialSource material{.shader = package.AddShader(blend ? "ground_blend" : "ground"),
                                     .techniques = {"OPAQUE_VC"},
                                     .properties = {Property::Texture("diffuse_map", glaring)}};
  if (blend) {
    for (const char* name : {"diffuse_map_2", "blend_map"})
      material.properties.push_back(Property::Texture(name, glaring));
  }
  package.writer.Add(request.name, material);
}

void AddFogMaterial(const AssetRequest& request, PackageBuilder& package) {
  // On the last layer, so that it also darkens what glows.
  package.writer.Add(
      request.name, Authoring::MaterialSource{
                        .shader = package.AddShader("fog"), .techniques = {"MULTIPLICATIVE_VC"}, .layer = 5});
}

constexpr Recipe kRecipes[] = {
    {"*/material_fog_of_war", AddFogMaterial},
    {"*/ground/common/material_*", AddGroundMaterial},
    {"*/ground/*/ground", GroundTexture},
    {"*/ground/*/blend_masks", BlendMasks},
    {"*/ground_chasm", ChasmFloor},
    {"*/gouffre/*", ChasmPiece},
};

}  // namespace

Recipes GroundRecipes() { return kRecipes; }

}  // namespace Sample
