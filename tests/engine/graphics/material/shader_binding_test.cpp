/*
 * Feeds material properties, engine values, techniques and skinning to a ShaderBinding and reads
 * the results back from its effect. The fixture compiles a probe shader from the declarations
 * below, loads it and keeps a pointer to its binding. Within a test the effect keeps its values
 * from one Apply call to the next, and several tests depend on that to show what a later call
 * leaves alone or clears. Reading goes by parameter name through Value(), independently of any
 * handles the binding holds.
 */
#include "engine/graphics/material/shader_binding.h"

#include <gtest/gtest.h>

#include "authoring/effect/effect_compiler.h"
#include "authoring/effect/shader_source.h"
#include "engine/core/properties/property_list.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/device/texture.h"
#include "engine/graphics/effect/effect.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "host/window/headless_window.h"
#include "tests/support/render_stage.h"

namespace Tresk {
namespace {

using Testing::RenderStage;

// Parameters with the tresk_ prefix are filled from engine state, the others from property lists.
// The array sizes matter to the tests, which read element 2 of the switches and element 1 of the
// light radii.
constexpr const char* kDeclarations = R"(
#pragma parameter float first
#pragma parameter float second
#pragma parameter bool switches[3]
#pragma parameter vec4 tint
#pragma parameter mat4 warp
#pragma sampler 2D picture
#pragma parameter mat4 tresk_g_inv_view
#pragma parameter int tresk_g_light_nb
#pragma parameter float tresk_g_light_radius[2]
#pragma parameter vec4 tresk_g_ambient_top
#pragma parameter float tresk_g_fog_end
#pragma parameter bool tresk_skinning_enabled
#pragma parameter int tresk_skinning_influences_count
#pragma technique ONE
#pragma technique TWO SECOND
)";

class Binding : public testing::Test, public RenderStage {
 protected:
  Binding() : RenderStage(Host::Backend::Headless) {
    Authoring::ShaderSource shader =
        Authoring::MakeShaderSource(Authoring::CompileEffect(kDeclarations).bytes);
    // Fog end stays declared in the effect but leaves the shader's list of engine parameters, so a
    // test can tell being listed from being declared.
    std::erase(shader.engineParameterIds, static_cast<uint32_t>(EngineParameter::FogEnd));
    package.Add("probe", shader);
    package.Add("bone", Authoring::SkeletonSource{.bones = {{.name = "only"}}});
    // The influence is needed for the submesh to get a deformer once a skeleton is attached.
    AddModel("skinned", {.subMeshes = {{Authoring::GeometrySource::Quad(1, 1, {.influenceCount = 1}), {}}}});
    Load();
    binding_ = ShaderHandle(Find("probe")).Get();
  }

  // Fetches the effect and looks up the name on every call, so it still works after the effect has
  // been made anew.
  template <class T>
  T Value(std::string_view name, uint32_t index = 0) {
    const Effect& effect = *binding_->GetEffect();
    return effect.GetValue<T>(effect.GetParameterByName(name), index);
  }

  static PropertyList Floats(std::initializer_list<std::pair<const char*, float>> values) {
    PropertyList list;
    for (const auto& [name, value] : values) list.Add(name, PropertyType::F32).Set(value);
    return list;
  }

  // Borrowed from the loaded shader, not owned; null until the constructor has called Load().
  ShaderBinding* binding_ = nullptr;
};

// Index 0 is "first" in one list and "second" in the other, so a handle remembered by position
// alone would write to the wrong parameter. A name that the shader does not declare is passed
// over, and a parameter missing from the second list keeps its value of 1.
TEST_F(Binding, MaterialsOfOneShaderMayListDifferentProperties) {
  binding_->ApplyMaterialParameters(Floats({{"first", 1}}));
  binding_->ApplyMaterialParameters(Floats({{"second", 2}, {"undeclared", 3}}));
  EXPECT_EQ(Value<float>("first"), 1);
  EXPECT_EQ(Value<float>("second"), 2);
}

TEST_F(Binding, SetsEachPropertyByItsTypeAndLeavesATextureBoundInPlaceOfNull) {
  TTexture* white = TextureHandle(Find(kWhiteTexture)).Get();
  const uint32_t switches[] = {0, 0, 1};
  const Matrix44 warp = ToMatrix44(ToMatrix34({.position = {1, 2, 3}}));
  PropertyList list;
  list.Add({InternedString("switches"), PropertyType::Bool, 3, switches});
  list.Add("tint", PropertyType::Color).Set(Color{1, 2, 3, 4});
  list.Add("warp", PropertyType::Matrix44).Set(warp);
  // The type does not match the declared float, so the parameter is expected to stay 0 and not to
  // become 7.
  list.Add("first", PropertyType::U32).Set(7u);
  // Has to be added last: the texture is cleared further down through the last index of the list.
  list.Add("picture", PropertyType::ResourceTexture).SetTexture(white);
  binding_->ApplyMaterialParameters(list);
  list[list.Size() - 1].SetTexture(nullptr);
  binding_->ApplyMaterialParameters(list);

  EXPECT_EQ(Value<int32_t>("switches", 2), 1);
  EXPECT_EQ(Value<Vector4>("tint"), (Vector4{1, 2, 3, 4}));
  EXPECT_EQ(Value<Matrix44>("warp"), warp);
  EXPECT_EQ(Value<float>("first"), 0);
  const Effect& effect = *binding_->GetEffect();
  EXPECT_EQ(effect.GetTexture(effect.GetParameterByName("picture")), white->GetD3DTexture());
}

TEST_F(Binding, SetsTheListedEngineValuesAndNoLightsWithoutABlock) {
  LightBlock lights{.ambientTop = {1, 2, 3, 4}};
  lights.Add({.radius = 5});
  lights.Add({.radius = 6});
  ShaderMatrixCache cache;
  cache.SetView(ToMatrix34({.position = {0, 0, -9}}));
  cache.lights = &lights;
  cache.fogEnd = 100;
  binding_->ApplyEngineParameters(cache);
  // The view moves by -9 along z, so its inverse moves by +9, found in the last column of row 2.
  EXPECT_EQ(Value<Matrix44>("tresk_g_inv_view").Row(2), (Vector4{0, 0, 1, 9}));
  EXPECT_EQ(Value<int32_t>("tresk_g_light_nb"), 2);
  EXPECT_EQ(Value<float>("tresk_g_light_radius", 1), 6);
  EXPECT_EQ(Value<float>("tresk_g_fog_end"), 0) << "declared but not listed";

  // Without a block the light count must drop to 0, while the ambient color keeps what the
  // previous call wrote.
  cache.lights = nullptr;
  binding_->ApplyEngineParameters(cache);
  EXPECT_EQ(Value<int32_t>("tresk_g_light_nb"), 0);
  EXPECT_EQ(Value<Vector4>("tresk_g_ambient_top"), (Vector4{1, 2, 3, 4}));
}

// A rigid draw after a skinned one leaves no influences behind: the shader's bone loop would run, masked off.
TEST_F(Binding, SkinsOnlyWithADeformerAndInfluences) {
  const auto mesh = RenderMeshInstance::Create(Find("skinned/mesh"));
  mesh->AttachSkinning(Find("bone"));
  const Deformer* deformer = mesh->lods[0][0].deformer.get();
  // Applies the skinning and reads back from the effect whether it was switched on. The influence
  // count is checked separately, since it must be 0 whenever skinning is off.
  const auto skins = [&](const Deformer* with, uint32_t influences) {
    binding_->ApplyTechniqueAndSkinning(InternedString("ONE"), with, influences);
    return Value<int32_t>("tresk_skinning_enabled") != 0;
  };
  EXPECT_TRUE(skins(deformer, 3));
  EXPECT_EQ(Value<int32_t>("tresk_skinning_influences_count"), 3);
  EXPECT_FALSE(skins(deformer, 0));
  EXPECT_EQ(Value<int32_t>("tresk_skinning_influences_count"), 0);
  // Raises the count to 2 again, so that the 0 expected after the rigid draw has to be written and
  // cannot be left over from the call before.
  EXPECT_TRUE(skins(deformer, 2));
  EXPECT_FALSE(skins(nullptr, 3));
  EXPECT_EQ(Value<int32_t>("tresk_skinning_influences_count"), 0);
}

TEST_F(Binding, FindsItsHandlesAgainInAnEffectThatWasMadeAnew) {
  const auto apply = [&](float value) {
    binding_->ApplyTechniqueAndSkinning(InternedString("TWO"));
    binding_->ApplyMaterialParameters(Floats({{"second", value}}));
  };
  apply(1);
  const uint32_t generation = binding_->GetEffect()->Generation();
  // The cast holds because the fixture asks for the headless backend. Moving the window does
  // nothing to the effect until the device checks its monitor, which is when it is made anew.
  static_cast<Host::HeadlessWindow*>(GraphicGlobals::device->window)->MoveToMonitor(1);
  GraphicGlobals::device->CheckMonitorChange();

  apply(2);
  // Asserted first: if the effect were still the old one, the checks after it would pass without
  // proving anything.
  ASSERT_NE(binding_->GetEffect()->Generation(), generation);
  EXPECT_EQ(Value<float>("second"), 2);
  EXPECT_EQ(binding_->GetEffect()->CurrentTechnique().name, "TWO");
}

}  // namespace
}  // namespace Tresk
