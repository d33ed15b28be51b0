#include <gmock/gmock.h>

#include "tests/engine/graphics/device/device_fixture.h"
#include "tests/support/damage.h"
#include "tests/support/temp_folder.h"

namespace Testing {
namespace {

using namespace Tresk;

// Includes a trailing remark, an array and a tint with two of its four values, of which the
// missing ones become zero.
constexpr const char* kDeclarations = R"(
#pragma parameter float gain = 0.5
#pragma parameter int counts[2] = 3 -4  // with a remark
#pragma parameter bool lit = true
#pragma parameter vec4 tint = 1 2
#pragma sampler 2D map filter=point addressV=mirror
#pragma technique First
#pragma technique Second MACRO=2
)";

TEST(Effect, ValuesStartAsDeclaredAndOutlastTechniques) {
  const TestEngine engine;
  const auto shader = MakeShader(kDeclarations);
  Effect& effect = *shader->shader->D3DObject();
  const EffectParameter* gain = effect.GetParameterByName("gain");
  const EffectParameter* counts = effect.GetParameterByName("counts");
  const EffectParameter* lit = effect.GetParameterByName("lit");
  EXPECT_EQ(effect.GetValue<float>(gain), 0.5f);
  EXPECT_EQ(effect.GetValue<int32_t>(counts, 1), -4);
  EXPECT_EQ(effect.GetValue<Vector4>(effect.GetParameterByName("tint")), (Vector4{1, 2, 0, 0}));

  // Values are converted to the declared type, so the integer 3 is read back as a float. Of the
  // five integers only the first two fit counts and the others are dropped.
  effect.SetInt(gain, 3);
  effect.SetIntArray(counts, std::array{7, 8, 0, 0, 0});
  // The matrix leaves lit at 1. An absent parameter is ignored, and an absent technique leaves
  // Second current.
  effect.SetMatrix(lit, {});
  effect.SetFloat(effect.GetParameterByName("absent"), 1);
  effect.SetTechnique(effect.GetTechniqueByName("Second"));
  effect.SetTechnique(effect.GetTechniqueByName("Absent"));
  EXPECT_EQ(effect.CurrentTechnique().name, "Second");
  EXPECT_EQ(effect.GetValue<float>(gain), 3);
  EXPECT_EQ(effect.GetValue<int32_t>(counts, 1), 8);
  EXPECT_EQ(effect.GetValue<int32_t>(lit), 1);
}

TEST(Effect, ForgetsATextureThatHasGone) {
  const TestEngine engine;
  const auto shader = MakeShader(kDeclarations);
  Effect& effect = *shader->shader->D3DObject();
  const EffectParameter* map = effect.GetParameterByName("map");
  auto texture = LostManager().NewTextureDesc({.width = 1, .height = 1});
  // The effect does not keep the texture alive. Once its descriptor is gone, GetTexture gives null
  // instead of a dangling pointer.
  effect.SetTexture(map, texture->texture->D3DObject());
  EXPECT_EQ(effect.GetTexture(map), texture->texture->D3DObject());
  texture.reset();
  EXPECT_EQ(effect.GetTexture(map), nullptr);
}

TEST(Effect, ADamagedContainerIsRefusedOrUsable) {
  const TestEngine engine;
  // Each damaged container must either be refused, which counts as false, or stand normal use. The
  // damage may have removed counts, so the setter has to cope with a missing parameter, and three
  // values test the bounds of its array of two.
  const DamageTally tally = RunDamageTest(Authoring::CompileEffect(kDeclarations).bytes, [](auto bytes) {
    const auto effect = Effect::Create(*Device().gpu, "damaged", bytes);
    if (!effect) return false;
    effect->SetIntArray(effect->GetParameterByName("counts"), std::array{1, 2, 3});
    effect->BeginPass();
    effect->EndPass();
    return true;
  });
  EXPECT_GT(tally.refused, 100);
}

TEST(EffectCompiler, NamesTheLineAndTheFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"#pragma parameter vec3 a", "line 2: unknown type vec3"},
      {"#pragma parameter float a[0]", "line 2: expected"},
      {"#pragma parameter float a = 1 2", "too many"},
      {"#pragma parameter int a = 1.5", "1.5 is no value"},
      {"#pragma parameter float a\n#pragma sampler 2D a", "line 3: a is declared twice"},
      {"#pragma sampler 2D a mip=cubic", "unknown option mip=cubic"},
      {"#pragma technique Only", "declared twice"},
      {"#pragma parameter mat4 a[300]", "more parameters"},
  };
  for (const auto& [line, error] : cases) {
    EXPECT_THAT(Authoring::CompileEffect(std::string("#pragma technique Only\n") + line).error,
                testing::HasSubstr(error));
  }
  EXPECT_EQ(Authoring::CompileEffect("").error, "no technique is declared");
}

TEST(EffectCompiler, ReadsAnIncludeAsIfItsLinesStoodInItsPlace) {
  const TempFolder folder;
  // The name in the include is looked up beside the including file, in shaders.
  folder.WriteText("shaders/common.glsl", "#pragma parameter float gain  // shared\nVARYING vec2 uv;\n");
  const std::string path = folder.WriteText("shaders/effect.glsl",
                                            "#pragma technique Only\n"
                                            "#pragma include common.glsl  // the common part\n"
                                            "#pragma parameter float bias\n");
  const Authoring::EffectCompilation included = Authoring::CompileEffectAt(path);
  ASSERT_EQ(included.error, "");
  EXPECT_EQ(included.bytes, Authoring::CompileEffect("#pragma technique Only\n"
                                                     "#pragma parameter float gain\n"
                                                     "VARYING vec2 uv;\n"
                                                     "#pragma parameter float bias\n")
                                .bytes);
}

TEST(EffectCompiler, NamesTheFileOfAnIncludeAtFault) {
  const TempFolder folder;
  const std::string common = folder.WriteText("common.glsl", "\n#pragma parameter vec3 a\n");
  // This file includes itself, so only the limit on nesting ends the compilation.
  const std::string looped = folder.WriteText("looped.glsl", "#pragma include looped.glsl\n");
  folder.WriteText("plain.glsl", "VARYING vec2 uv;\n");
  const std::string effect = folder.Path("effect.glsl");
  const std::pair<std::string, std::string> cases[] = {
      {"#pragma technique Only\n#pragma include common.glsl\n", common + ": line 2: unknown type vec3"},
      {"#pragma technique Only\n#pragma include common.glsl looped.glsl\n",
       effect + ": line 2: expected the name of one file"},
      {"#pragma include looped.glsl\n", looped + ": line 1: includes nest too deep"},
      {"#pragma include plain.glsl\n", effect + ": no technique is declared"},
  };
  // Each case overwrites effect.glsl, so the included files stay beside it and the path in the
  // messages stays the same.
  for (const auto& [source, error] : cases) {
    EXPECT_THAT(Authoring::CompileEffectAt(folder.WriteText("effect.glsl", source)).error,
                testing::HasSubstr(error));
  }
  // Bare text has no folder in which to look for an include, so it is refused even though
  // common.glsl exists.
  EXPECT_EQ(Authoring::CompileEffect("#pragma technique Only\n#pragma include common.glsl").error,
            "line 2: an include is read only from a file");
}

}  // namespace
}  // namespace Testing
