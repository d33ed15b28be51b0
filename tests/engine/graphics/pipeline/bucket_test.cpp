/*
 * Checks how queue entries are sorted, routed to buckets, fogged, batched and skipped. Some tests
 * call SortBucket() or DrawBucket() directly on entries built by hand; the others spawn objects,
 * draw a whole frame and inspect what the headless recorder saw. The fixture leaves the render
 * pass open, so a test that draws frames must add any extra queue part first and then call
 * ClosePass().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/graphics/geometry/geometry_data.h"
#include "engine/graphics/material/render_material.h"
#include "engine/graphics/pipeline/render_queue.h"
#include "tests/support/render_stage.h"

namespace Tresk {
namespace {

using Testing::RenderStage;

class Buckets : public testing::Test, public RenderStage {
 protected:
  Buckets() : RenderStage(Host::Backend::Headless, Pass::Open) {}

  /// Two materials of one shader, the one with the lower record first.
  std::array<PoolPtr<RenderMaterial>, 2> LoadTwoMaterials() {
    package.Add("a", Material("OPAQUE", {})).Add("b", Material("OPAQUE", {}));
    Load();
    // std::less orders unrelated pointers, which a plain < does not promise. The list form of
    // minmax returns copies, so nothing refers to the temporary list.
    const auto [low, high] = std::minmax({Find("a"), Find("b")}, std::less());
    return {MakePooled<RenderMaterial>(Pools::graphic, low),
            MakePooled<RenderMaterial>(Pools::graphic, high)};
  }

  // Returns the sorted entries as indices into the given vector, by pointer distance. The pointers
  // are collected anew on each call, so the vector may grow between calls but not during one.
  static std::vector<ptrdiff_t> SortedOrder(std::vector<RenderQueueEntry>& entries, RenderBucket bucket) {
    std::vector<RenderQueueEntry*> sorted;
    for (RenderQueueEntry& entry : entries) sorted.push_back(&entry);
    SortBucket(sorted, bucket);
    std::vector<ptrdiff_t> order;
    for (const RenderQueueEntry* entry : sorted) order.push_back(entry - entries.data());
    return order;
  }
};

TEST_F(Buckets, EachHasItsOwnOrder) {
  const auto [low, high] = LoadTwoMaterials();
  // One array holds both operations, so the first surely has the lower address and sorting by
  // operation gives a known order.
  std::array operations{RenderOperationMesh(*pipeline), RenderOperationMesh(*pipeline)};
  std::vector<RenderQueueEntry> entries = {
      {.operation = &operations[1], .material = high.get(), .depth = 3},
      {.operation = &operations[1], .material = low.get(), .depth = 1},
      {.operation = &operations[0], .material = high.get(), .depth = 1},
      {.operation = &operations[0], .material = low.get(), .depth = 2},
  };
  using Order = std::vector<ptrdiff_t>;
  // Depth-only entries keep their queue order. Blended ones go by rising depth, 1, 1, 2, 3, with
  // the tie left as queued. Additive ones go by material and then by operation: entries 3 and 1
  // share the low material, 2 and 0 the high one, and depth has no say.
  EXPECT_EQ(SortedOrder(entries, RenderBucket::DepthOnly), (Order{0, 1, 2, 3}));
  EXPECT_EQ(SortedOrder(entries, RenderBucket::AlphaBlended), (Order{1, 2, 3, 0}));
  EXPECT_EQ(SortedOrder(entries, RenderBucket::Additive), (Order{3, 1, 2, 0}));
  // The pivot, entry 0, comes before each of the others, so the first pass moves nothing.
  EXPECT_EQ(SortedOrder(entries, RenderBucket::Opaque), (Order{0, 3, 1, 2}));
}

TEST_F(Buckets, TheOpaqueSortLosesNoEntryDespiteItsContradictoryComparisons) {
  const auto materials = LoadTwoMaterials();
  // The fixed seed and the bare remainder give the same sequence with every standard library.
  std::mt19937 random(1);
  std::vector<RenderQueueEntry> entries;
  while (entries.size() < 200) {
    entries.push_back(
        {.material = materials[random() % 2].get(), .depth = static_cast<float>(random() % 20)});
    // Sorts anew after each added entry, so sizes 1 to 200 are covered. With 2 materials and 20
    // depths there are 40 different entries at most, and ties are certain from the 41st on. If no
    // index occurs twice, none was lost.
    std::vector<ptrdiff_t> order = SortedOrder(entries, RenderBucket::Opaque);
    std::ranges::sort(order);
    ASSERT_EQ(std::ranges::adjacent_find(order), order.end());
  }
}

TEST_F(Buckets, AlphaDecidesWhereAnOpaqueEntryGoes) {
  // Must come before ClosePass(); it adds a second part that draws depth alone.
  pipeline->AddDrawRenderQueuePart(0, 0, RenderBucket::DepthOnly, "OPAQUE", "OPAQUE");
  ClosePass();
  AddSquare("square", Material("OPAQUE", Color::White));
  Load();
  GameObject& object = Spawn("square");

  const struct {
    float scale;
    float bias;
    const char* draws;
  } kCases[] = {{1, 0, "solid depth "}, {0.5f, 0, "blended "}, {0.5f, 1, "blended depth "}, {0, 0, ""}};
  for (const auto& [scale, bias, expected] : kCases) {
    object.SetColorScale({1, 1, 1, scale});
    object.SetColorBias({0, 0, 0, bias});
    DrawFrame();
    std::string draws;
    for (const Host::RecordedDraw& draw : Recorder().lastFrame.draws) {
      // Color write is tested first, so a depth-only draw is not counted as solid even if it
      // writes depth.
      draws += !draw.state.colorWrite ? "depth " : draw.state.depthWrite ? "solid " : "blended ";
    }
    EXPECT_EQ(draws, expected) << scale << ", " << bias;
  }
}

TEST_F(Buckets, FogFadesBlendedDrawsTowardNoEffectAndSparesObjectsWithoutIt) {
  ClosePass();
  for (const char* technique : {"OPAQUE", "ADDITIVE", "MULTIPLICATIVE"})
    AddSquare(technique, Material(technique, {}));
  Load();
  Spawn("OPAQUE").SetFlag(ObjectOption10, true);
  Spawn("ADDITIVE").SetFlag(ObjectOption10, true);
  Spawn("MULTIPLICATIVE").SetFlag(ObjectOption10, false);
  view->fogType = 1;
  view->fogColor = kBackground;

  using Fog = std::pair<int32_t, Color>;
  std::vector<Fog> seen;
  const ShaderMatrixCache& values = view->parameters;
  // Samples the parameters at the moment of each draw, since they change from object to object and
  // are put back by the end of the frame.
  Recorder().onDraw = [&](const Host::RecordedDraw&) { seen.emplace_back(values.fogType, values.fogColor); };
  DrawFrame();
  // Fully fogged, an additive draw must add nothing and a multiplicative one must multiply by one,
  // hence transparent and white. The third object has its fog flag off and so gets no fog type
  // either.
  EXPECT_EQ(seen, (std::vector<Fog>{{1, kBackground}, {1, Color::Transparent}, {kNoFog, Color::White}}));
  EXPECT_EQ(Fog(values.fogType, values.fogColor), Fog(1, kBackground));
}

TEST_F(Buckets, ABatchedMaterialIsBoundOnceForARunOfOneOperation) {
  const auto materials = LoadTwoMaterials();
  const VertexElement elements[] = {ElementOf(VertexAttribute::Position), kVertexElementsEnd};
  const PoolPtr<GeometryData> triangle = GeometryData::CreateStream(sizeof(Vector3), elements, 3);
  RenderOperationMesh first(*pipeline), second(*pipeline);
  RenderQueueEntry entries[] = {{.operation = &first}, {.operation = &first}, {.operation = &second}};
  std::vector<RenderQueueEntry*> bucket;
  for (RenderQueueEntry& entry : entries) {
    entry.material = materials[0].get();
    entry.geometry = triangle.get();
    entry.primitiveCount = 1;
    // Numbers the entries 0, 1, 2, so the bias seen at a draw tells whose values were bound.
    entry.colorBias.r = static_cast<float>(bucket.size());
    bucket.push_back(&entry);
  }

  for (const bool batched : {false, true}) {
    std::vector<float> bound;
    Recorder().onDraw = [&](const Host::RecordedDraw&) { bound.push_back(view->parameters.colorBias.r); };
    materials[0]->batchFlag = batched;
    DrawBucket(bucket, RenderBucket::Opaque, *view);
    // With batching, the second entry shares the first one's operation and is drawn with its
    // values still bound: 0, 0, 2 instead of 0, 1, 2. Values that differ within such a run are not
    // seen.
    EXPECT_EQ(bound, (std::vector<float>{0, batched ? 0.0f : 1.0f, 2}));
  }
}

// One material uses a shader whose effect cannot be made, another has no shader. Both are passed
// over without stopping the frame, which leaves the sound square as the one draw.
TEST_F(Buckets, SkipsMaterialsWithoutAWorkingShader) {
  ClosePass();
  package.Add("broken", Authoring::ShaderSource{.effect = {1, 2, 3}});
  AddSquare("failed", {.shader = "broken"});
  AddSquare("missing", {});
  AddSquare("sound", Material("OPAQUE", Color::White));
  Load();
  for (const char* model : {"failed", "missing", "sound"}) Spawn(model);
  DrawFrame();
  EXPECT_EQ(Recorder().lastFrame.draws.size(), 1u);
}

}  // namespace
}  // namespace Tresk
