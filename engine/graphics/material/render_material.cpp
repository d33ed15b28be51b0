/*
 * Gives each use of a material resource its own technique and, on demand, its own property values.
 * Reads go through CurrentProperties, which picks the overrides when they exist and the shared
 * defaults of the resource otherwise. The first SetProperty copies the whole default list, so
 * later changes to the defaults no longer show through. SetTechnique translates a technique name
 * into a render bucket and a vertex colour mode with a fixed table.
 */
#include "engine/graphics/material/render_material.h"

#include "engine/core/names/well_known_names.h"
#include "engine/core/properties/property_list.h"
#include "engine/resource/records/render_material_resource.h"

namespace Tresk {
namespace {

struct TechniqueTraits {
  WellKnownName name;
  RenderBucket bucket;
  VertexColorMode vertexColors;
};

// Names are matched whole, so each combination needs a row of its own. OPAQUE_ALPHA goes to the
// cut-out bucket, not the blended one, and only ALPHA_VC_VA selects ColorAndAlpha.
constexpr TechniqueTraits kTechniques[] = {
    {"OPAQUE"_name, RenderBucket::Opaque, VertexColorMode::None},
    {"OPAQUE_VC"_name, RenderBucket::Opaque, VertexColorMode::Color},
    {"OPAQUE_ALPHA"_name, RenderBucket::CutOut, VertexColorMode::None},
    {"OPAQUE_ALPHA_VC"_name, RenderBucket::CutOut, VertexColorMode::Color},
    {"ALPHA"_name, RenderBucket::AlphaBlended, VertexColorMode::None},
    {"ALPHA_VC"_name, RenderBucket::AlphaBlended, VertexColorMode::Color},
    {"ALPHA_VC_VA"_name, RenderBucket::AlphaBlended, VertexColorMode::ColorAndAlpha},
    {"ADDITIVE"_name, RenderBucket::Additive, VertexColorMode::None},
    {"ADDITIVE_VC"_name, RenderBucket::Additive, VertexColorMode::Color},
    {"MULTIPLICATIVE"_name, RenderBucket::Multiplicative, VertexColorMode::None},
    {"MULTIPLICATIVE_VC"_name, RenderBucket::Multiplicative, VertexColorMode::Color},
};

const TechniqueTraits* FindTechnique(NameView name) {
  for (const TechniqueTraits& traits : kTechniques) {
    if (NameView(traits.name) == name) return &traits;
  }
  return nullptr;
}

}  // namespace

RenderMaterial::RenderMaterial(MaterialHandle material) : resource(material) {
  if (!resource) return;
  shader = resource->shader;
  cullingEnabled = resource->cullingEnabled;
  layer = resource->layer;
  userWords = resource->userWords;
  SetTechnique(resource->techniques[resource->defaultIndex]);
}

RenderMaterial::~RenderMaterial() = default;

void RenderMaterial::GetProperties(PropertyList& list) const {
  if (const PropertyList* properties = CurrentProperties()) {
    list.Assign(*properties);
  } else {
    list.Clear();
  }
}

void RenderMaterial::SetProperties(const PropertyList& list) {
  if (!overrides) return;
  for (const Property& source : list) {
    if (Property* target = overrides->Find(source.Name())) target->CopyValueFrom(source);
  }
}

void* RenderMaterial::GetPropertyAddress(NameView name) {
  Property* property = FindProperty(name);
  return property ? property->Value() : nullptr;
}

PropertyType RenderMaterial::GetPropertyType(NameView name) const {
  const Property* property = FindProperty(name);
  return property ? property->Type() : PropertyType::Unknown;
}

bool RenderMaterial::SetProperty(NameView name, PropertyType type, const void* value) {
  // The copy has to exist before the lookup. Otherwise FindProperty would return the shared
  // default, and the write would reach the other materials of this resource that have no
  // overrides. The copy is made even if the name then turns out to be unknown.
  EnsureOverrides();
  Property* property = FindProperty(name);
  if (property) property->SetValue(type, value);
  return property != nullptr;
}

PropertyList* RenderMaterial::CurrentProperties() const {
  if (overrides) return overrides.get();
  return resource ? resource->defaults : nullptr;
}

Property* RenderMaterial::FindProperty(NameView name) const {
  PropertyList* properties = CurrentProperties();
  return properties ? properties->Find(name) : nullptr;
}

void RenderMaterial::EnsureOverrides() {
  if (overrides || !resource) return;
  overrides = MakePooled<PropertyList>(Pools::graphic, Pools::graphic, *resource->defaults);
}

void RenderMaterial::ResetOverrides() {
  if (!overrides) return;
  const PropertyList& defaults = *resource->defaults;
  // The overrides began as a copy of the defaults, so equal indices mean the same property and no
  // lookup by name is needed.
  for (size_t i = 0; i < defaults.Size(); ++i) (*overrides)[i].CopyValueFrom(defaults[i]);
}

void RenderMaterial::SetTechnique(NameView name) {
  const TechniqueTraits* traits = FindTechnique(name);
  // An unknown name is still stored in technique, but with bucket None and vertex colour mode
  // Unknown.
  blendBucket = traits ? traits->bucket : RenderBucket::None;
  vertexColorMode = traits ? traits->vertexColors : VertexColorMode::Unknown;
  technique = name;
}

void MaterialArray::CreateFromList(std::span<const MaterialHandle> list) {
  items.Clear();
  items.Reserve(list.size());
  for (const MaterialHandle material : list) Add(material);
  current = 0;
}

RenderMaterial& MaterialArray::Add(MaterialHandle material) {
  // The array holds pointers to pooled objects, so growing it moves the pointers and not the
  // materials.
  return *items.EmplaceBack(MakePooled<RenderMaterial>(Pools::graphic, material));
}

}  // namespace Tresk
