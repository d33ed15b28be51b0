/*
 * Turns models, surfaces and textures into named entries of a package. AddModel drives the rest:
 * AddMesh adds the materials, which add their textures and shader, then the skeleton and the mesh;
 * AddClips follows for models with bones, and the object itself comes last. Shaders, textures and
 * materials are shared through names made from their content or settings, so asking for one again
 * returns the entry already there.
 */
#include "sample/assets/package_builder.h"

#include <array>

#include "authoring/byte_writer.h"
#include "authoring/effect/effect_compiler.h"
#include "authoring/effect/shader_source.h"
#include "sample/generator/source_file.h"

namespace Sample {
namespace {

using namespace Authoring;

// Blending's values index this table, so the order of the two must agree.
constexpr std::array kTechniqueByBlending = {"OPAQUE_VC", "OPAQUE_ALPHA_VC", "ALPHA_VC", "ADDITIVE_VC"};

std::string Fingerprint(const TextureSource& texture) {
  // The start value keeps equal bytes of different shape apart: a width of 4 starts at 8, or at 9
  // for a cube. AddTexture goes by the result alone, so textures with the same fingerprint become
  // one entry.
  std::uint64_t hash = std::uint64_t{texture.width} * 2 + texture.cube;
  for (const auto& level : texture.levels) {
    for (const std::uint8_t byte : level) hash = (hash ^ byte) * 0x100000001B3;
  }
  return std::to_string(hash);
}

TextureSource PlainCube() {
  const TextureSource face = TextureSource::Solid(1, 1, Color::Black);
  return TextureSource::Cube(std::array{face, face, face, face, face, face});
}

MeshBounds BoundsOf(const Model& model) {
  // The infinities make the first vertex set both corners. A model needs at least one vertex,
  // since without any the centre would not be a number.
  Vector3 low = Vector3::One * INFINITY, high = -low;
  for (const Model::SubMesh& part : model.parts) {
    for (const MeshVertex& vertex : part.mesh.Vertices()) {
      low = Min(low, vertex.position);
      high = Max(high, vertex.position);
    }
  }
  const Vector3 center = (low + high) / 2;
  // The vertices are measured in the bind pose, so `reach` widens sphere and box for what the
  // clips move outside. Corners (-1, 0, -1) and (1, 2, 1) with a reach of 0.1 give a radius of
  // about 1.83 and half sizes of 1.1.
  return {center, Distance(center, high) + model.reach, center, high - center + Vector3::One * model.reach};
}

}  // namespace

ShaderSource LoadShader(std::string_view name) {
  return MakeShaderSource(CompileEffectFile(SourcePath("shaders/" + std::string(name) + ".glsl")));
}

std::string PackageBuilder::AddShader(std::string_view name) {
  const std::string entry = "shader/" + std::string(name);
  // The check comes first, so a shader is compiled once per package.
  if (!writer.Contains(entry)) writer.Add(entry, LoadShader(name));
  return entry;
}

std::string PackageBuilder::AddTexture(const TextureSource& texture) {
  const std::string entry = "texture/" + Fingerprint(texture);
  if (!writer.Contains(entry)) writer.Add(entry, texture);
  return entry;
}

std::string PackageBuilder::AddMaterial(const Surface& surface) {
  // White serves as the gloss map of all materials, and as the diffuse map of those without a
  // texture.
  const std::string white = AddTexture(TextureSource::Solid(1, 1, Color::White));
  const std::string diffuse = surface.texture ? AddTexture(surface.texture->ToTexture()) : white;
  const char* technique = kTechniqueByBlending[static_cast<std::size_t>(surface.blending)];
  std::string entry = "material/" + diffuse + "/" + technique;
  // The name must cover each setting that the material below depends on, or two different surfaces
  // would share an entry. Opacity counts in whole thousandths: 0.25 becomes 250.
  for (const int setting : {static_cast<int>(surface.layer), int{surface.lit}, int{surface.twoSided},
                            static_cast<int>(surface.opacity * 1000), surface.frameCount}) {
    entry += "_" + std::to_string(setting);
  }
  // The skin does not change the material's content here. It only gives surfaces with different
  // skins entries of their own.
  if (!surface.skin.empty()) entry += "#" + surface.skin;
  if (writer.Contains(entry)) return entry;

  // The arguments are evaluated before Add runs, so the shader and the cube are in the package
  // before the material that refers to them.
  writer.Add(
      entry,
      MaterialSource{
          .shader = AddShader("model"),
          .techniques = {technique},
          .properties = {Property::Texture("diffuse_map", diffuse), Property::Texture("gloss_map", white),
                         Property::Texture("environment_cube_map", AddTexture(PlainCube())),
                         Property::Color("g_material_color", WithAlpha(Color::White, surface.opacity)),
                         Property::Bool("g_material_support_lighting", surface.lit),
                         Property::Float("g_fake_light_ambient_factor", 1),
                         Property::Float("g_fake_light_dir_light_factor", 1), Property::Float("g_delta_u", 0),
                         Property::Float("g_delta_v", 0),
                         Property::Float("g_frame_count", static_cast<float>(surface.frameCount)),
                         Property::Float("g_frame_idx", 1)},
          .cullingEnabled = !surface.twoSided,
          .layer = surface.layer});
  return entry;
}

std::string PackageBuilder::AddMesh(const std::string& name, const Model& model) {
  const bool skinned = !model.bones.empty();
  MeshSource mesh{.bounds = BoundsOf(model)};
  for (const auto& [surface, part] : model.parts) {
    // An empty part is skipped before its material is made, so it leaves no unused entry.
    if (part.Vertices().empty()) continue;
    // The flag becomes the number 0 or 1: with a skeleton, a vertex follows a single bone.
    mesh.subMeshes.push_back(
        {GeometrySource::FromVertices(part.Vertices(), part.Indices(), {.influenceCount = skinned}),
         {AddMaterial(surface)}});
  }
  if (skinned) {
    mesh.skeleton = name + "/skeleton";
    writer.Add(mesh.skeleton, SkeletonSource{.bones = model.bones});
  }
  writer.Add(name + "/mesh", mesh);
  return name + "/mesh";
}

std::string PackageBuilder::AddClips(const std::string& name, const Model& model) {
  AnimationSystemSource system;
  for (const ClipSource& clip : model.clips) {
    // The size is read before the name is appended, so numbers start at 0 and follow the order in
    // which the maker added its clips. Reordering those calls renumbers the clips.
    system.clips.push_back(name + "/clip_" + std::to_string(system.clips.size()));
    writer.Add(system.clips.back(), clip);
  }
  writer.Add(name + "/clips", system);
  return name + "/clips";
}

void PackageBuilder::AddModel(const std::string& name, const Model& model) {
  GoModelSource object{{ComponentSource::Render(AddMesh(name, model))}};
  // Clips of a model without bones are not written at all.
  if (!model.bones.empty())
    object.components.push_back(ComponentSource::SkeletonAnimation(AddClips(name, model)));
  if (model.patchable) object.components.push_back({.typeName = "gc_apply_patch_texture"});
  writer.Add(name, object);
}

}  // namespace Sample
