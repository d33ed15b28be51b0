// The passes with which CResourceManager adapts the materials of the loaded models to a level.
#include <algorithm>
#include <ranges>

#include "engine/core/names/well_known_names.h"
#include "engine/core/properties/property_list.h"
#include "engine/graphics/device/texture.h"
#include "engine/resource/records/go_model_data.h"
#include "engine/resource/records/render_material_resource.h"
#include "engine/resource/records/render_mesh_resource.h"
#include "game/framework/app/startup_names.h"
#include "game/framework/game.h"
#include "game/framework/resources/assets.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/resources/texture_patches.h"
#include "game/world/level/game_world.h"

using namespace Tresk::Literals;

namespace {

// The fake-light factors go to all levels of detail, while the texture passes change only the
// first.
enum class Lods { First, All };

// The result points into the model's own component list; it is null when no component has that
// type.
const Tresk::ComponentDescription* FindComponent(const Tresk::GoModelData& model, Tresk::NameView typeName) {
  for (const Tresk::ComponentDescription& component : model.components) {
    if (component.typeName == typeName) return &component;
  }
  return nullptr;
}

// Reads the mesh from the default value of the render component's "render_mesh_file" property. The
// type is checked before the value is interpreted as a mesh handle; a property of another type
// gives null, like a missing one.
Tresk::MeshHandle MeshOf(const Tresk::GoModelData& model) {
  const Tresk::ComponentDescription* render = FindComponent(model, "tresk_gc_render"_name);
  if (!render) return nullptr;
  for (const Tresk::PropertyDefinition& property : render->properties) {
    if (property.name != Tresk::NameView("render_mesh_file"_name)) continue;
    if (property.type != Tresk::PropertyType::ResourceRenderMesh) break;
    return Tresk::MeshHandle::FromPropertyValue(property.defaultValue);
  }
  return nullptr;
}

/// Visits the material of each sub-mesh of an asset, if that is a loaded model.
template <class Visit>
void ForEachMaterial(int asset, Lods lods, Visit visit) {
  const Tresk::GoModelHandle model = ModelAsset(asset);
  const Tresk::MeshHandle mesh = model ? MeshOf(*model) : nullptr;
  if (!mesh) return;
  for (const Tresk::MeshLod& lod : mesh->lods) {
    for (const Tresk::SubMeshDefinition& subMesh : lod.subMeshes) {
      // Only the first material of a sub-mesh is visited. A mesh with two levels of three
      // sub-meshes thus gives at most six visits for All and three for First.
      if (!subMesh.materials.empty() && subMesh.materials.front()) visit(*subMesh.materials.front());
    }
    if (lods == Lods::First) return;
  }
}

bool IsPatchable(int asset) {
  const Tresk::GoModelHandle model = ModelAsset(asset);
  return model && FindComponent(*model, StartupNames::Get(StartupName::ApplyPatchTexture));
}

/// The text after the first "#" of the material's name; empty without one.
std::string_view LayerOf(const Tresk::RenderMaterialResource& material) {
  // "rock#up" gives "up", and "a#b#c" gives "b#c". The view refers to the material's name and must
  // not outlive it.
  const size_t mark = material.entryName.find('#');
  return mark == std::string_view::npos ? std::string_view() : material.entryName.substr(mark + 1);
}

}  // namespace

// Overwrites the values in the materials' defaults and records nothing, so RestoreBorrowedTextures
// does not undo it. Repeating it is harmless: the current factors simply replace the earlier ones.
void CResourceManager::ApplyFakeLightFactors() {
  const Tresk::InternedString ambientName("g_fake_light_ambient_factor");
  const Tresk::InternedString lightName("g_fake_light_dir_light_factor");
  const CLevelLighting& lighting = Game::World().lighting;
  for (int asset = 0; asset < Asset::kCount; ++asset) {
    ForEachMaterial(asset, Lods::All, [&](const Tresk::RenderMaterialResource& material) {
      Tresk::Property* ambient = material.defaults->Find(ambientName);
      Tresk::Property* light = material.defaults->Find(lightName);
      // A material must have both properties; with only one of them it is left as it is.
      if (!ambient || !light) return;
      ambient->Set(lighting.fakeAmbientFactor);
      light->Set(lighting.fakeLightFactor);
    });
  }
}

void CResourceManager::ApplyEnvironmentMap(int asset) {
  const Tresk::InternedString name("environment_cube_map");
  for (int model = 0; model < Asset::kCount; ++model) {
    ForEachMaterial(model, Lods::First, [&](const Tresk::RenderMaterialResource& material) {
      // Materials without the property need no test here, since LendTexture ignores a null
      // property.
      LendTexture(material.defaults->Find(name), asset, model);
    });
  }
}

// Does not look at the set's regionPackage, so choosing the sets that suit a level is up to the
// caller.
void CResourceManager::ApplyTexturePatches(const TexturePatchSet& set) {
  for (int model = 0; model < Asset::kCount; ++model) {
    if (AssetTable()[model].package != set.sharedPackage || (set.onlyPatchable && !IsPatchable(model)))
      continue;
    ForEachMaterial(model, Lods::First, [&](const Tresk::RenderMaterialResource& material) {
      for (const TexturePatch& patch : set.patches) {
        // The test for an empty layer is needed because an unused entry would otherwise match
        // every material whose name has no "#", as both texts are empty.
        if (patch.layer.empty() || patch.layer != LayerOf(material)) continue;
        LendTexture(material.defaults->Find("diffuse_map"_name), patch.diffuse, model);
        LendTexture(material.defaults->Find("gloss_map"_name), patch.gloss, model);
      }
    });
  }
}

void CResourceManager::LendTexture(Tresk::Property* property, int textureAsset, int modelAsset) {
  Tresk::TTexture* texture = TextureAsset(textureAsset).Get();
  // Leaves before the asset table is indexed with the texture, and makes no record when the
  // property already has that texture, so applying the same one twice adds a single loan.
  if (!property || !texture || property->Texture() == texture) return;
  // Recorded before the change, while the property still holds the texture to go back to.
  borrowed_.push_back(
      {property, property->Texture(), AssetTable()[modelAsset].package, AssetTable()[textureAsset].package});
  property->SetTexture(texture);
}

// If a property with texture A was lent B and then C, the records hold A and B; going backwards
// sets B first and A last. The list is emptied afterwards, because its pointers are of no use once
// the packages are gone.
void CResourceManager::RestoreBorrowedTextures() {
  // Backwards, since a property that was replaced twice has its own texture in the earlier record.
  for (const BorrowedTexture& loan : borrowed_ | std::views::reverse)
    loan.property->SetTexture(loan.ownTexture);
  borrowed_.clear();
}

// Both sides count: the borrower's package owns the property that a record points to, and the
// lender's owns the texture now in use.
bool CResourceManager::HasLoans(int package) const {
  return std::ranges::any_of(borrowed_, [package](const BorrowedTexture& loan) {
    return loan.borrower == package || loan.lender == package;
  });
}
