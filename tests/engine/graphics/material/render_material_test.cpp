/*
 * Drives materials and mesh instances on a headless stage and reads their fields back instead of
 * looking at pixels. The fixture loads a square, two skeletons and a mesh whose first submesh is
 * rigid and whose second has one bone influence. Tests then build their own RenderMaterial or
 * RenderMeshInstance over the loaded records, so what a test changes stays in its instance. The
 * exception is the device's frame counter, which one test advances by hand because skinning
 * palettes are refreshed by frame.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/animation/skeleton.h"
#include "engine/core/properties/property_list.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/material/dynamic_geometry.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/graphics/material/skinning_palette.h"
#include "tests/support/near.h"
#include "tests/support/render_stage.h"

namespace Tresk {
namespace {

using Authoring::GeometrySource;
using Testing::RenderStage;

class Materials : public testing::Test, public RenderStage {
 protected:
  Materials() : RenderStage(Host::Backend::Headless) {
    AddSquare("square", Material("OPAQUE", Color::White, {Authoring::Property::Float("shine", 1)}));
    package.Add("no bones", Authoring::SkeletonSource{});
    package.Add("two bones",
                Authoring::SkeletonSource{
                    .bones = {{.name = "hip"}, {.name = "knee", .parent = 0, .transform = {{0, 1, 0}}}}});
    package.Add(
        "half skinned",
        Authoring::MeshSource{.subMeshes = {{GeometrySource::Quad(), {"square/material"}},
                                            {GeometrySource::Quad(1, 1, {.influenceCount = 1}), {""}}}});
    // Comes last, after everything that the tests look up with Find() has gone into the package.
    Load();
  }
};

TEST_F(Materials, TheTechniqueNamesTheBucketAndTheUseOfVertexColors) {
  using Traits = std::pair<RenderBucket, VertexColorMode>;
  // ALPHA_NO_ZTEST fits no bucket and has to end as None and Unknown. As one material runs through
  // the whole table, that row also shows that traits of the previous technique do not linger.
  const std::pair<const char*, Traits> kCases[] = {
      {"OPAQUE_ALPHA_VC", {RenderBucket::CutOut, VertexColorMode::Color}},
      {"ALPHA_VC_VA", {RenderBucket::AlphaBlended, VertexColorMode::ColorAndAlpha}},
      {"ALPHA_NO_ZTEST", {RenderBucket::None, VertexColorMode::Unknown}},
      {"MULTIPLICATIVE", {RenderBucket::Multiplicative, VertexColorMode::None}},
  };
  RenderMaterial material(Find("square/material"));
  EXPECT_EQ(material.blendBucket, RenderBucket::Opaque);
  for (const auto& [name, traits] : kCases) {
    material.SetTechnique(InternedString(name));
    EXPECT_EQ(Traits(material.blendBucket, material.vertexColorMode), traits) << name;
    EXPECT_EQ(material.technique.Text(), name);
  }
}

TEST_F(Materials, OverridesAreMadeByTheFirstSingleWriteAndStayWithTheirMaterial) {
  const InternedString shine("shine");
  RenderMaterial material(Find("square/material"));
  // Reads through GetProperties(), so it sees the record's value with the override laid over it.
  // The result of Find() is dereferenced unchecked: pass only materials whose record has "shine".
  const auto shineOf = [&](const RenderMaterial& from) {
    PropertyList list;
    from.GetProperties(list);
    return list.Find(shine)->Get<float>();
  };
  // The unknown name stands first, so skipping it must not end the walk before "shine" is reached.
  PropertyList brighter;
  brighter.Add("unknown", PropertyType::F32);
  brighter.Add("shine", PropertyType::F32).Set(3.0f);

  // No override exists yet, so a whole list changes nothing and shine stays 1. The single write of
  // 2 creates the overrides, and from then on the same list gets through and gives 3.
  material.SetProperties(brighter);
  EXPECT_EQ(shineOf(material), 1);
  EXPECT_TRUE(material.Set(shine, 2.0f));
  EXPECT_EQ(*static_cast<float*>(material.GetPropertyAddress(shine)), 2);
  material.SetProperties(brighter);
  EXPECT_EQ(shineOf(material), 3);
  EXPECT_EQ(shineOf(RenderMaterial(Find("square/material"))), 1);

  material.ResetOverrides();
  EXPECT_EQ(shineOf(material), 1);
  EXPECT_FALSE(material.Set(InternedString("unknown"), 2.0f));
  EXPECT_FALSE(RenderMaterial(nullptr).Set(shine, 2.0f));
}

TEST_F(Materials, OnlySkinnedSubMeshesOfASkeletonWithBonesGetADeformer) {
  const PoolPtr<RenderMeshInstance> mesh = RenderMeshInstance::Create(Find("half skinned"));
  mesh->AttachSkinning(Find("two bones"));
  EXPECT_FALSE(mesh->lods[0][0].deformer);
  EXPECT_TRUE(mesh->lods[0][1].deformer);

  // Attaching again replaces the former skinning: a skeleton without bones is still kept, but the
  // palette and the deformer of the earlier one have to go.
  mesh->AttachSkinning(Find("no bones"));
  EXPECT_TRUE(mesh->skeleton);
  EXPECT_FALSE(mesh->palette);
  EXPECT_FALSE(mesh->lods[0][1].deformer);
}

TEST_F(Materials, ThePaletteFollowsThePoseOncePerFrame) {
  const PoolPtr<RenderMeshInstance> mesh = RenderMeshInstance::Create(Find("half skinned"));
  mesh->AttachSkinning(Find("two bones"));
  // Takes a point one unit above the knee in the bind pose through the knee's matrix.
  const auto foot = [&] {
    mesh->palette->Update();
    return TransformPoint(mesh->palette->Matrices()[1], {0, 2, 0});
  };
  EXPECT_TRUE(Testing::IsNear(foot(), {0, 2, 0}));

  const Quaternion quarterTurn = Quaternion::FromAxisAngle(Vector3::UnitZ, std::numbers::pi_v<float> / 2);
  mesh->skeleton->bones[0].SetLocalTransform({{10, 0, 0}, quarterTurn, {2, 2, 2}});
  mesh->skeleton->bones[1].SetLocalTransform(
      {{0, 1, 0}, Quaternion::FromAxisAngle(Vector3::UnitX, std::numbers::pi_v<float> / 2)});
  // The bones have moved but the frame counter has not, so Update() keeps the bind pose matrices.
  EXPECT_TRUE(Testing::IsNear(foot(), {0, 2, 0}));
  ++GraphicGlobals::device->frameCounter;
  // The knee's turn about X takes (0, 2, 0) to (0, 1, 1). The hip doubles that to (0, 2, 2), turns
  // it about Z to (-2, 0, 2) and moves it by 10 to (8, 0, 2).
  EXPECT_TRUE(Testing::IsNear(foot(), {8, 0, 2}));
}

TEST_F(Materials, AnOverrideSetGivesASecondStreamToTheSubMeshesThatItCovers) {
  const auto mesh = RenderMeshInstance::CreateWithOverrides(Find("half skinned"), Find("square/mesh"));
  EXPECT_NE(mesh->lods[0][0].geometry->secondStream, nullptr);
  EXPECT_EQ(mesh->lods[0][1].geometry->secondStream, nullptr);
}

// Position takes 12 bytes and one texture coordinate pair 8, hence a stride of 20. An absent
// attribute reports the offset where it would have stood: Color shares 12 with TexCoord0, and
// TexCoord2 gives the stride itself. An offset therefore does not tell whether the attribute is
// there.
TEST_F(Materials, AbsentAttributesOfADynamicVertexTakeNoRoom) {
  const auto vertices = DynamicVertexBuffer::Create(3, kVertexPosition | kVertexTexCoord0);
  EXPECT_EQ(vertices->Stride(), 20u);
  EXPECT_EQ(vertices->OffsetOf(VertexAttribute::Color), 12u);
  EXPECT_EQ(vertices->OffsetOf(VertexAttribute::TexCoord0), 12u);
  EXPECT_EQ(vertices->OffsetOf(VertexAttribute::TexCoord2), 20u);
}

}  // namespace
}  // namespace Tresk
