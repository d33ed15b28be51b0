/*
 * Turns the text of sources/effects.txt into particle systems in the package. A request that
 * matches the recipe reaches AddEffect, which looks for the unindented line that has the last part
 * of the requested name. Options on that line set up the system and its single sprite layer, and
 * the indented lines below it fill the layer with an emitter and affectors.
 */
#include "sample/assets/package_builder.h"
#include "sample/assets/recipe.h"
#include "sample/generator/source_file.h"

namespace Sample {
namespace {

using namespace Authoring;

// The spelling of the value decides its type, so a whole number meant as a float needs a point:
// "size=2" becomes a Uint, "size=2.0" a Float.
Property ReadProperty(const SourceLine& line, const std::string& word) {
  const std::vector<std::string> sides = Split(word, '=');
  if (sides.size() != 2) line.Fail("expected name=value, not " + word);
  const std::string& name = sides[0];
  const std::string& value = sides[1];
  if (value == "yes" || value == "no") return Property::Bool(name, value == "yes");
  if (value.starts_with('#')) return Property::Color(name, line.ToColor(value));
  if (const auto parts = Split(value, ','); parts.size() == 3) {
    return Property::Vector3(name,
                             {line.ToNumber(parts[0]), line.ToNumber(parts[1]), line.ToNumber(parts[2])});
  }
  if (value.find('.') == std::string::npos) return Property::Uint(name, line.ToInteger(value));
  return Property::Float(name, line.ToNumber(value));
}

std::string AddSpriteMaterial(PackageBuilder& package, bool additive) {
  const std::string technique = additive ? "ADDITIVE_VC" : "ALPHA_VC";
  const std::string entry = "material/particle_" + technique;
  // The entry's name depends on the blending alone, so the first effect of each kind adds the
  // material and later ones share it.
  if (package.writer.Contains(entry)) return entry;
  package.writer.Add(entry, MaterialSource{.shader = package.AddShader("particle_sprite"),
                                           .techniques = {technique},
                                           .properties = {Property::Texture(
                                               "diffuse_map", package.AddTexture(SoftSpot().ToTexture()))},
                                           .cullingEnabled = false});
  return entry;
}

/// The indented lines of an effect: each names a module, or goes on with the one before.
void ReadModules(std::span<const SourceLine> lines, ParticleLayerSource& layer) {
  ParticleModuleSource* module = nullptr;
  for (const SourceLine& line : lines) {
    // The span runs on to the end of the source, so the heading of the next effect is what ends
    // this one.
    if (line.Indent() == 0) return;
    for (const std::string& word : line.Words()) {
      if (word.starts_with("emitter_")) {
        module = &layer.emitter.emplace(ParticleModuleSource{"tresk_" + word});
      } else if (word.starts_with("affector_")) {
        // Growing the list may move its elements, but the pointer is replaced at the same time, so
        // properties go to the newest module.
        module = &layer.affectors.emplace_back(ParticleModuleSource{"tresk_" + word});
      } else if (module != nullptr) {
        module->properties.push_back(ReadProperty(line, word));
      } else {
        line.Fail("expected an emitter or an affector");
      }
    }
  }
}

void AddEffect(const AssetRequest& request, PackageBuilder& package) {
  const SourceLines lines = ReadSource("sources/effects.txt");
  const std::string name = Split(request.name, '/').back();
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    // Indented lines are skipped, so a module or property that happens to have the effect's name
    // is not taken for its heading.
    if (line->Indent() > 0 || !line->Has(name)) continue;
    ParticleLayerSource layer{.name = "sprites",
                              .material = AddSpriteMaterial(package, line->Has("additive"))};
    ReadModules({line + 1, lines.end()}, layer);
    const auto poolSize = static_cast<std::uint32_t>(line->NumberOption("pool", 32));
    package.writer.Add(request.name, ParticleSystemSource{.spriteQuadPoolSize = poolSize,
                                                          .localSpace = line->Has("local"),
                                                          .layers = {layer}});
    return;
  }
  // Reached only when no heading matched, so the complaint is tied to the end of the source.
  lines.back().Fail("there is no effect " + name);
}

constexpr Recipe kRecipes[] = {{"*/fxs/fx_*", AddEffect}};

}  // namespace

Recipes EffectRecipes() { return kRecipes; }

}  // namespace Sample
