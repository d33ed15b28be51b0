// What the OpenGL device really draws.

#include "engine/resource/records/render_mesh_resource.h"
#include "tests/engine/graphics/device/device_fixture.h"
#include "tests/support/render_stage.h"

namespace Testing {
namespace {

using namespace Tresk;

constexpr int kSide = 16;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// An effect that shows `expression` wherever its triangles lie.
std::string EffectShowing(const std::string& expression, const std::string& declarations = "") {
  // Clip corner (-1, 1) gets uv (0, 0) and (1, -1) gets (1, 1), so v runs down the screen.
  return declarations + R"(
#pragma parameter vec4 tint = 1 1 1 1
#pragma parameter float depth
#pragma technique Only
VARYING vec2 uv;
VARYING vec4 color;
#ifdef VERTEX
in vec2 inPosition;
in vec4 inColor0;
vec4 VertexMain() {
  uv = inPosition * vec2(0.5, -0.5) + 0.5;
  color = inColor0;
  return vec4(inPosition, depth, 1.0);
}
#else
vec4 FragmentMain() { return )" +
         expression + "; }\n#endif\n";
}

// Draws with small effects on the real device and reads the pixels back. Each test gets its own 16
// by 16 stage with a pass already open. Fill and Sample set their parameters first and then draw
// through Cover.
class Pixels : public testing::Test {
 protected:
  Pixels() { BeginPass(); }

  static void BeginPass(const TargetSelection& color = {}, const TargetSelection& depth = {}) {
    Context().Begin(color, depth);
    Context().ApplyBlendPreset(BlendPreset::Opaque);
    Context().SetCullMode(CullMode::None);
  }

  /// Covers the viewport with a triangle that is clockwise on the screen.
  static void Cover(Effect& effect) {
    // The long edge runs along x + y = 2 and just touches the corner (1, 1), so the whole square
    // from -1 to 1 is covered.
    const Vector2 corners[] = {{-1, -1}, {-1, 3}, {3, -1}};
    // No colour element is bound, yet Fill must show its tint unchanged, so a missing inColor0 has
    // to read as white.
    const VertexElement position[] = {MakeVertexElement(0, VertexElementType::Float2, VertexUsage::Position)};
    Device().gpu->SetVertexLayout(*ToVertexLayout(position));
    effect.BeginPass();
    Device().gpu->DrawTriangles(BytesOf(corners), sizeof(Vector2));
    effect.EndPass();
  }

  void Fill(const Color& color, float depth = 0.5f) {
    Effect& effect = *flat_->shader->D3DObject();
    effect.SetVector(effect.GetParameterByName("tint"), ToVector4(color));
    effect.SetFloat(effect.GetParameterByName("depth"), depth);
    Cover(effect);
  }

  // The sampler text must declare the name map, since that is the parameter the texture is set on.
  static Picture Sample(Host::GpuTexture* texture, const std::string& expression = "texture(map, uv)",
                        const std::string& sampler = "2D map filter=point") {
    const auto shader = MakeShader(EffectShowing(expression, "#pragma sampler " + sampler));
    Effect& effect = *shader->shader->D3DObject();
    effect.SetTexture(effect.GetParameterByName("map"), texture);
    Cover(effect);
    return Picture::Capture();
  }

  static testing::AssertionResult CentreShows(const Color& color) {
    return Picture::Capture().Shows(kSide / 2, kSide / 2, color);
  }

  // Declared before flat_, whose shader needs the device, and therefore destroyed after it.
  RenderStage stage_{Host::Backend::Real, RenderStage::Pass::Closed, {kSide, kSide}};
  PoolPtr<ShaderDesc> flat_ = MakeShader(EffectShowing("tint * color"));
};

TEST_F(Pixels, ViewportsRunDownAndClearsIgnoreWriteMasks) {
  // Half of 16 by a quarter of 16 gives pixels 0 to 7 across and 0 to 3 down.
  Context().SetViewport(0, 0, 0.5f, 0.25f);
  Context().SetColorWrite(false);
  Context().SetDepthWrite(false);
  Fill(kGreen);
  // The clear must write blue and depth 0.25 although both masks are off, and must reach beyond
  // the viewport.
  Context().Clear(kBlue, true, true, 0.25f, false, 0);
  // Passes the depth test but must change neither colour nor depth: had it stored 0.1, the red at
  // 0.2 would be rejected later.
  Fill(kGreen, 0.1f);
  EXPECT_TRUE(Picture::Capture().Shows(0, 0, kBlue)) << "the mask is back after the clear";

  Context().SetColorWrite(true);
  Fill(kRed, 0.2f);
  Fill(kGreen, 0.3f);
  const Picture picture = Picture::Capture();
  EXPECT_TRUE(picture.Shows(7, 3, kRed));
  EXPECT_TRUE(picture.Shows(8, 3, kBlue));
  EXPECT_TRUE(picture.Shows(7, 4, kBlue));
}

TEST_F(Pixels, DepthRunsFromZeroToOneAndCodeOneCullsClockwise) {
  // Lies outside the range from 0 to 1, so it must be clipped; with a range that began at -1 it
  // would show.
  Fill(kRed, -0.1f);
  Context().SetCullMode(CullMode::Clockwise);
  Fill(kRed);
  EXPECT_TRUE(CentreShows(Color::Black));
  Context().SetCullMode(CullMode::CounterClockwise);
  Fill(kGreen, 0.999f);
  EXPECT_TRUE(CentreShows(kGreen));
}

TEST_F(Pixels, TheAlphaTestComparesBytes) {
  struct Case {
    AlphaTest test;
    float alphaByte;
    bool passes;
  };
  using enum AlphaTest;
  // Alpha is rounded to a byte before it meets 127: 126.4 becomes 126 and fails GreaterEqual,
  // 126.6 becomes 127 and passes. Greater needs 128, so 127.4 fails and 127.6 passes.
  for (const Case& test : {Case{GreaterEqual, 126.4f, false}, Case{GreaterEqual, 126.6f, true},
                           Case{Greater, 127.4f, false}, Case{Greater, 127.6f, true}, Case{Off, 0, true}}) {
    // A new pass starts from black, which wipes the red an earlier case may have drawn.
    BeginPass();
    Context().SetAlphaTest(test.test, 127.0f / 255);
    Fill({1, 0, 0, test.alphaByte / 255});
    EXPECT_TRUE(CentreShows(test.passes ? kRed : Color::Black)) << test.alphaByte;
  }
}

TEST_F(Pixels, BlendsCombineAsTheirPresetsSay) {
  const ContextSettings subtract{.colorWrite = true,
                                 .blendMode = BlendMode::ReverseSubtract,
                                 .srcBlend = BlendFactor::DestAlpha,
                                 .dstBlend = BlendFactor::One};
  // Red shows the sums. Alpha: 0.2 * 0.25 + 0.6 * 0.75 = 0.5. Additive: 0.2 * 0.25 + 0.6 = 0.65.
  // Multiplicative: 0.2 * 0.6 = 0.12. Custom subtracts the source from the target: 0.6 - 0.2 =
  // 0.4, while blue, 0.6 - 0.8, stops at 0.
  const std::pair<BlendPreset, Color> cases[] = {{BlendPreset::Alpha, {0.5f, 0.45f, 0.65f}},
                                                 {BlendPreset::Additive, {0.65f, 0.6f, 0.8f}},
                                                 {BlendPreset::Multiplicative, {0.12f, 0, 0.48f}},
                                                 {BlendPreset::Custom, {0.4f, 0.6f, 0}}};
  for (const auto& [preset, expected] : cases) {
    // Alpha is cleared to 0, but the Custom result needs DestAlpha to be 1, so the screen must act
    // as a target without an alpha channel.
    Context().Clear({0.6f, 0.6f, 0.6f, 0}, true, true, 1, false, 0);
    Context().ApplyBlendPreset(preset, &subtract);
    Fill({0.2f, 0, 0.8f, 0.25f});
    EXPECT_TRUE(CentreShows(expected)) << static_cast<int>(preset);
  }
}

TEST_F(Pixels, EveryFormatDecodesTopRowFirst) {
  // Each is red above blue. The compressed ones are one block whose lower two rows take its second colour.
  const std::vector<uint8_t> colorBlock{0x00, 0xF8, 0x1F, 0x00, 0x00, 0x00, 0x55, 0x55};
  // Dxt3 and Dxt5 blocks put eight bytes of alpha ahead of the colour bytes, so one colour block
  // serves all three compressed formats.
  const auto after = [&](std::vector<uint8_t> alpha) {
    alpha.insert(alpha.end(), colorBlock.begin(), colorBlock.end());
    return alpha;
  };
  struct Case {
    TextureFormat format;
    uint32_t width, height;
    std::vector<uint8_t> bytes;
    float alpha;
  };
  const Case cases[] = {
      {TextureFormat::A8R8G8B8, 1, 2, {0, 0, 255, 51, 255, 0, 0, 51}, 0.2f},
      {TextureFormat::X8R8G8B8, 1, 2, {0, 0, 255, 0, 255, 0, 0, 0}, 1},
      {TextureFormat::R5G6B5, 1, 2, {0x00, 0xF8, 0x1F, 0x00}, 1},
      {TextureFormat::Dxt1, 4, 4, colorBlock, 1},
      {TextureFormat::Dxt3, 4, 4, after(std::vector<uint8_t>(8, 0x66)), 0.4f},
      {TextureFormat::Dxt5, 4, 4, after({153, 0, 0, 0, 0, 0, 0, 0}), 0.6f},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(test.format));
    const uint32_t sizes[] = {static_cast<uint32_t>(test.bytes.size())};
    const auto texture = LostManager().NewTextureDesc({.width = test.width,
                                                       .height = test.height,
                                                       .format = test.format,
                                                       .levelSizes = sizes,
                                                       .data = test.bytes});
    // The swizzle moves alpha into green, where the picture can show it. X8R8G8B8 and R5G6B5 have
    // no alpha and must read 1.
    const Picture picture = Sample(texture->texture->D3DObject(), "texture(map, uv).rabg");
    EXPECT_TRUE(picture.Shows(8, 7, {1, test.alpha, 0}));
    EXPECT_TRUE(picture.Shows(8, 8, {0, test.alpha, 1}));
  }
}

TEST_F(Pixels, CubesComeFaceByFaceWithTheirMips) {
  std::vector<uint32_t> sizes;
  std::vector<uint32_t> texels;
  for (uint32_t face = 0; face < 6; ++face) {
    // Each face brings all its levels before the next face does: 2 * 2 texels of 4 bytes, then a
    // single texel.
    sizes.insert(sizes.end(), {16, 4});
    // Level 0 carries face * 51 in red, level 1 carries it in green. Direction (0, -1, 0) picks
    // face 3, so red is 153 / 255 = 0.6; (0, 0, 1) picks face 4, so green is 204 / 255 = 0.8.
    texels.insert(texels.end(), 4, face * 51 << 16);
    texels.push_back(face * 51 << 8);
  }
  const auto cube = LostManager().NewCubeTextureDesc(
      {.width = 2, .levels = 2, .levelSizes = sizes, .data = BytesOf(texels)});
  const Picture picture =
      Sample(cube->texture->D3DObject(),
             "textureLod(map, vec3(0, -1, 0), 0.0) + textureLod(map, vec3(0, 0, 1), 1.0)", "Cube map");
  EXPECT_TRUE(picture.Shows(8, 8, {0.6f, 0.8f, 0}));
}

TEST_F(Pixels, EveryKindOfValueReachesTheShader) {
  const auto shader = MakeShader(
      EffectShowing("on ? vec4((matrix * vec4(0, 0, 0, 1)).x + radii[1], (bones[74] * vec4(0, 0, 0, 1)).z, "
                    "float(kinds[1] + count) * 0.1, 1) : vec4(0)",
                    R"(
#pragma parameter bool on
#pragma parameter float radii[2]
#pragma parameter int count
#pragma parameter mat4x3 bones[75]
#pragma parameter mat4 matrix
#pragma parameter int kinds[2])"));
  Effect& effect = *shader->shader->D3DObject();
  std::array<Matrix34, 75> bones;
  // Translation sits in the last column, so multiplying by (0, 0, 0, 1) returns it: 0.6 in z here
  // and 0.3 in x from matrix, which with radii[1] makes red 0.4.
  bones[74].m[2][3] = 0.6f;
  Matrix44 matrix;
  matrix.m[0][3] = 0.3f;
  effect.SetBool(effect.GetParameterByName("on"), true);
  effect.SetFloatArray(effect.GetParameterByName("radii"), std::array{9.0f, 0.1f});
  effect.SetInt(effect.GetParameterByName("count"), 3);
  effect.SetMatrixArray(effect.GetParameterByName("bones"), bones);
  effect.SetMatrix(effect.GetParameterByName("matrix"), matrix);
  // Blue is (5 + 3) * 0.1 = 0.8. The 9s at index 0 would show if an array were read from the wrong
  // element.
  effect.SetIntArray(effect.GetParameterByName("kinds"), std::array{9, 5});
  Cover(effect);
  EXPECT_TRUE(CentreShows({0.4f, 0.6f, 0.8f}));
}

TEST_F(Pixels, MeshesDrawFromTwoStreamsWithStartIndexAndBaseVertex) {
  const Vector2 positions[] = {{9, 9}, {-1, -1}, {-1, 3}, {3, -1}};
  const uint32_t colors[] = {0, 0xFFFF3300, 0xFFFF3300, 0xFFFF3300};
  // Drawing from index 3 reads 0, 1, 2, and base vertex 1 turns them into 1, 2, 3. Losing either
  // offset would bring in vertex 0 and spoil the triangle.
  const uint32_t indices[] = {0, 0, 0, 0, 1, 2};
  const VertexElement elements[] = {
      MakeVertexElement(0, VertexElementType::Float2, VertexUsage::Position),
      {.stream = 1, .type = VertexElementType::Color, .usage = VertexUsage::Color}};
  const auto declaration = LostManager().NewVertexDeclDesc(elements);
  const auto first =
      LostManager().NewVertexBufferDesc({.length = sizeof positions, .data = BytesOf(positions)});
  const auto second = LostManager().NewVertexBufferDesc({.length = sizeof colors, .data = BytesOf(colors)});
  const auto wide = LostManager().NewIndexBufferDesc(IndexFormat::Index32,
                                                     {.length = sizeof indices, .data = BytesOf(indices)});
  const MeshGeometry mesh{.stride = 8,
                          .vertexCount = 4,
                          .vertexBuffer = first.get(),
                          .indexBuffer = wide.get(),
                          .primitiveType = 4};
  const MeshGeometry paint{
      .declaration = declaration.get(), .stride = 4, .vertexCount = 4, .vertexBuffer = second.get()};

  flat_->shader->D3DObject()->BeginPass();
  GeometryData::InitFromMeshGeometryWithStream(mesh, paint)->Draw(3, 1, 1);
  EXPECT_TRUE(CentreShows({1, 0.2f, 0}));
}

TEST_F(Pixels, ARenderTextureIsSampledTheWayItWasDrawn) {
  TRenderTexture target({.name = "target", .width = 8, .height = 8});
  target.clearColor = kBlue;
  BeginPass({.useDefault = false, .buffer = &target}, {.useDefault = false});
  // Covers the upper half of the texture; red must come back in the upper half when sampled, not
  // flipped.
  Context().SetViewport(0, 0, 1, 0.5f);
  Fill(kRed);
  Context().End();

  BeginPass();
  const Picture picture = Sample(target.GetD3DTexture());
  EXPECT_TRUE(picture.Shows(8, 7, kRed));
  EXPECT_TRUE(picture.Shows(8, 8, kBlue));
}

TEST_F(Pixels, MultisamplingSoftensEdgesAndTooMuchOfItFallsBack) {
  for (const auto& [samples, soft] : {std::pair{4, true}, std::pair{4096, false}}) {
    ASSERT_TRUE(Device().gpu->Reset({{kSide, kSide}, samples, false}));
    // After the reset both default buffers take their surfaces from the device again, before a
    // pass draws into them.
    Context().defaultColorBuffer->AcquireSurfaces(*Device().gpu);
    Context().defaultDepthBuffer->AcquireSurfaces(*Device().gpu);
    BeginPass();
    // The edge at 8.5 covers pixel 7 fully and pixel 8 by half. Four samples blend that to 0.5;
    // with 4096 asked for, Reset still succeeds but the edge stays hard.
    const ScreenQuad quad{.corners = {{{0, 0}, {8.5f / kSide, 0}, {8.5f / kSide, 1}, {0, 1}}},
                          .colors = {~0u, ~0u, ~0u, ~0u}};
    Device().SpriteEffect()->SetTechnique(Device().SpriteEffect()->GetTechniqueByName("UniformColor"));
    Context().DrawScreenQuads({&quad, 1});
    const Picture picture = Picture::Capture();
    EXPECT_TRUE(picture.Shows(7, 8, Color::White));
    EXPECT_EQ(static_cast<bool>(picture.Shows(8, 8, {0.5f, 0.5f, 0.5f})), soft);
  }
}

TEST_F(Pixels, EqualSourcesShareAProgramAndErrorsNameShaderAndLine) {
  const auto twin = MakeShader(EffectShowing("tint * color"));
  EXPECT_EQ(twin->shader->D3DObject()->CurrentTechnique().program,
            flat_->shader->D3DObject()->CurrentTechnique().program);

  const LogCapture log;
  // MakeShader expects no error from the effect compiler, so this fails only at the device: the
  // descriptor exists but holds no effect. The bad line is the third of this text, and the log
  // must number it so.
  const auto broken = MakeShader("#pragma technique Only\n\nvec4 VertexMain() { return nonsense; }");
  EXPECT_EQ(broken->shader->D3DObject(), nullptr);
  EXPECT_TRUE(log.Contains("shader/test") && log.Contains(":3(") && log.Contains("nonsense")) << log.Text();
}

}  // namespace
}  // namespace Testing
