/*
 * Checks how vertex and index data are laid out, converted for the device and cut to size when
 * drawn. The fixture starts an engine with a plain shader, and Drawn reports how many primitives
 * one draw sends to the recorder. Buffers keep their own copy of the data, from which the device
 * objects can be filled again.
 */
#include <gmock/gmock.h>

#include "engine/graphics/geometry/geometry_buffers.h"
#include "engine/graphics/material/dynamic_geometry.h"
#include "tests/engine/graphics/device/device_fixture.h"

namespace Testing {
namespace {

using namespace Tresk;
using testing::ElementsAre;
using testing::ElementsAreArray;

class Geometry : public testing::Test {
 protected:
  // The members are built before this body runs, so the engine is already started when the flag is
  // set.
  Geometry() { Recorder().keepContents = true; }

  /// The primitives that reach the device.
  uint32_t Drawn(const GeometryData& geometry, uint32_t startIndex = 0, uint32_t baseVertex = 0,
                 uint32_t count = 0) {
    // Without this, draws[0] could be an earlier call. A count of zero asks for everything the
    // buffers hold, and a result of zero means that no draw was sent.
    Recorder().frame.draws.clear();
    shader_->shader->D3DObject()->BeginPass();
    geometry.Draw(startIndex, baseVertex, count);
    return Recorder().frame.draws.empty() ? 0 : Recorder().frame.draws[0].call.primitiveCount;
  }

  // Declared before the shader, which needs a running engine to be made and must be released
  // before the engine goes.
  TestEngine engine_;
  PoolPtr<ShaderDesc> shader_ = MakeShader("#pragma technique Only");
};

TEST_F(Geometry, FlagsLayOutAVertex) {
  // The position takes 12 bytes, the colour follows at 12, and the last texture coordinate fills
  // 32 to 39, which makes 40 per vertex and 120 for three. The flags hold no normal, so its offset
  // is -1.
  const VertexBufferData ground(0xF1, 3);
  EXPECT_EQ(ground.stride, 40u);
  EXPECT_EQ(ground.vertices.size(), 120u);
  EXPECT_EQ(ground.FindElementOffset(VertexAttribute::Color), 12);
  EXPECT_EQ(ground.FindElementOffset(VertexAttribute::TexCoord2), 32);
  EXPECT_EQ(ground.FindElementOffset(VertexAttribute::Normal), -1);
  EXPECT_EQ(VertexBufferData(0xFF, 1).stride, 60u);
}

TEST_F(Geometry, UploadsConvertACopyAndStayInsideTheBuffer) {
  // Signed normal bytes are moved up by 128: -128 becomes 0, 0 becomes 128 and -1 becomes 127. The
  // colour swaps red and blue, so 10, 20, 30 becomes 30, 20, 10.
  std::array<uint8_t, 8> vertex{0x80, 0, 127, 0xFF, 10, 20, 30, 40};
  VertexBufferData vertices(kVertexPackedNormal | kVertexColor, 1, vertex);
  // Asks for far more than the one vertex there is; the upload is cut to the buffer.
  EXPECT_TRUE(vertices.Upload(1000));
  EXPECT_THAT(ContentsOf(*vertices.buffer), ElementsAre(0, 128, 255, 127, 30, 20, 10, 40));
  EXPECT_THAT(vertex, ElementsAre(0x80, 0, 127, 0xFF, 10, 20, 30, 40));

  IndexBufferData indices(2);
  indices.indices[1] = 0x0102;
  indices.Upload(1000);
  // Without a device object Upload fails. Recreating converts the unchanged source once more, so
  // the same bytes come out; a conversion in place would have applied twice.
  LostManager().ReleaseAll();
  EXPECT_FALSE(vertices.Upload(1));
  LostManager().RecreateAll();
  EXPECT_THAT(ContentsOf(*vertices.buffer), ElementsAre(0, 128, 255, 127, 30, 20, 10, 40));
  EXPECT_THAT(ContentsOf(*indices.buffer), ElementsAre(0, 0, 2, 1));
}

TEST_F(Geometry, QuadsGetTwoTrianglesEach) {
  // Nine vertices make two whole quads and the ninth is left over, so the indices end at 7.
  const auto vertices = DynamicVertexBuffer::Create(9, kVertexPosition);
  DynamicGeometry quads(9, 0, 0);
  quads.kind = DynamicPrimitive::Quads;
  const auto geometry = GeometryData::CreateQuadList(quads);
  const uint16_t expected[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  EXPECT_THAT(ContentsOf(*geometry->indices), ElementsAreArray(BytesOf(expected)));

  EXPECT_EQ(Drawn(*geometry), 0u);
  // The geometry reads quads at each draw, so changes after its creation count, and quads must
  // outlive it. Two quads give 4 triangles, and 4 vertices give 2.
  quads.vertexSets[0] = vertices.get();
  EXPECT_EQ(Drawn(*geometry), 4u);
  vertices->vertexCount = 4;
  EXPECT_EQ(Drawn(*geometry), 2u);
}

TEST_F(Geometry, DynamicSetsCountByTheirIndicesOrElseTheirVertices) {
  struct Case {
    DynamicPrimitive kind;
    int indices;  ///< -1 for no index set.
    uint32_t primitives;
  };
  const auto vertices = DynamicVertexBuffer::Create(5, kVertexPosition);
  const auto indices = DynamicIndexBuffer::Create(9);
  using enum DynamicPrimitive;
  // A list has a third of its count: 7 indices give 2, 900 are cut to the 9 there are and give 3,
  // and 5 vertices give 1. A strip has two fewer than its count, 5 - 2 = 3, and a count of 1 must
  // give 0 instead of wrapping round.
  for (const Case& test :
       {Case{TriangleList, 7, 2}, Case{TriangleList, 900, 3}, Case{TriangleList, -1, 1},
        Case{TriangleStrip, -1, 3}, Case{TriangleStrip, 2, 0}, Case{TriangleStrip, 1, 0}}) {
    DynamicGeometry dynamic(5, 9, 0);
    dynamic.kind = test.kind;
    dynamic.vertexSets[0] = vertices.get();
    dynamic.indexSets[0] = test.indices < 0 ? nullptr : indices.get();
    indices->indexCount = test.indices;
    EXPECT_EQ(Drawn(*GeometryData::CreateQuadList(dynamic)), test.primitives) << test.indices;
  }
}

TEST_F(Geometry, ADrawIsCutToItsBuffer) {
  const VertexElement position[] = {ElementOf(VertexAttribute::Position)};
  const auto stream = GeometryData::CreateStream(12, position, 12);
  // From vertex 3, two triangles fit within the 12 vertices. From 6, the 6 left hold two, whatever
  // is asked, and 13 lies past the end, so nothing is drawn.
  EXPECT_EQ(Drawn(*stream, 0, 3, 2), 2u);
  EXPECT_EQ(Drawn(*stream, 0, 6, 0xFFFFFFFF), 2u);
  EXPECT_EQ(Drawn(*stream, 0, 13, 1), 0u);
}

}  // namespace
}  // namespace Testing
