/*
 * Describes one resource of every type through the authoring sources and leaves offsets, counts
 * and derived data to the package writer. The contents must match the package put together by
 * hand, because the same expectations are run against both; a value changed here has to change
 * there and in the tests. Fields left out take the source types' defaults, which puts those
 * defaults under test as well. Resources refer to each other by name.
 */
#include "tests/engine/resource/every_type.h"

namespace Testing {

namespace {

using namespace Authoring;

// Added to a small number, it gives an id with both halves in use: kHighWord + 7 is 0x1'00000007.
// An id cut to 32 bits or with its words swapped would then read back differently.
constexpr uint64_t kHighWord = uint64_t{1} << 32;

// Some of what the tests expect is not given here and has to be derived by the writer: the
// texture's second level, whose one pixel is the average (20, 30, 40) of the two, and the inverse
// bind poses of the bones.
void AddGraphics(PackageWriter& package) {
  package.Add("texture", TextureSource::FromRgba(2, 1, Bytes{10, 20, 30, 255, 30, 40, 50, 255}, true));
  package.Add("shader",
              ShaderSource{.effect = {1, 2, 3, 4}, .engineParameterIds = {6, 35}, .names = {"tag"}});
  package.Add("material", MaterialSource{.shader = "shader",
                                         .techniques = {"OPAQUE", "ALPHA"},
                                         .defaultIndex = 1,
                                         .properties = {Property::Texture("diffuse_map", "texture"),
                                                        Property::Vector3("tint", {1, 2, 3}),
                                                        Property::Floats("weights", std::array{4.f, 5.f})},
                                         .layer = 19,
                                         .userWords = {7, 8}});
  package.Add(
      "skeleton",
      SkeletonSource{.bones = {{.name = "hip", .transform = {.position = {0, 1, 0}, .scale = {2, 2, 2}}},
                               {"arm", 0, {.position = {3, 0, 0}, .rotation = {0, 1, 0, 0}}, 0.25f}},
                     .rootLengthFactor = 1.5f});

  // The corners span 6 by 8, which gives round bounds: the centre is (3, 4, 0) and the radius is
  // 5.
  const MeshVertex vertices[] = {{{0, 0, 0}}, {{6, 0, 0}}, {{0, 8, 0}}};
  // With normals, texture coordinates and colours off, a vertex is its position alone, 12 bytes.
  // The indices run backwards so that they differ from the plain order of the vertices.
  auto triangle =
      GeometrySource::FromVertices(vertices, {2, 1, 0}, {.normal = false, .uv = false, .color = false});
  // FromVertices is not given this number, so it is set afterwards; it reads back as the last
  // field of the geometry.
  triangle.influenceCount = 2;
  package.Add("mesh", MeshSource{.subMeshes = {{triangle, {"material"}}}, .skeleton = "skeleton"});
  package.Add("morph", MorphSource{});
}

void AddAnimation(PackageWriter& package) {
  // Shared by the arm's track and the root track. Its last key falls at 2, the clip's duration.
  const std::vector<Key<Tresk::Vector3>> path = {{0, {1, 2, 3}}, {2, {5, 6, 7}}};
  package.Add(
      "clip",
      ClipSource{
          .duration = 2,
          .boneTracks = {{"arm", path, {{0, {.5f, -.5f, 0, 1}}}, {{0, {5, 6, 7}}}, 0.5f, kHighWord + 7, 1}},
          .rootTrack = BoneTrackSource{"HOTSPOT", path},
          .floatTracks = {{"camera", "fov_x", {{0, 1}, {2, 2}}, kHighWord + 9, 3}},
          .vector3Tracks = {{"light", "direction", {{0, {1, 2, 3}}}}},
          .vector4Tracks =
              {{.target = "light", .property = "color", .keys = {{0, {1, 2, 3, 4}}}, .targetType = 2}},
          .name = "walk"});
  package.Add("moves", AnimationSystemSource{
                           .clips = {"clip", ""},
                           .layers = {{"base", {{"stride", "clip", 0x9, 3, 0.25f, 4}}, 0x81, 2, 0.5f}},
                           .name = "hero"});
}

void AddEffects(PackageWriter& package) {
  // The child shape carries a description and the hull none, so both cases are stored.
  const PhysicShapeSource hull{.name = "hull", .children = {{"keel", DescriptionSource{"box"}}}};
  package.Add("physics", PhysicSystemSource{{{.shapes = {hull}, .attachments = {{"rope"}}}}});

  // The kind decides what the third field names: a material for these quads, a mesh for the
  // "chips" layer below.
  const ParticleLayerSource puffs{
      "puffs",
      Tresk::ParticleKind::Quad,
      "material",
      ParticleModuleSource{"point", {Property::Float("emission_rate", 12)}, "source"},
      {{.typeName = "gravity", .name = "pull"}}};
  package.Add("particles",
              ParticleSystemSource{.spriteQuadPoolSize = 30,
                                   .meshPoolSize = 4,
                                   .localSpace = true,
                                   .layers = {puffs, {"chips", Tresk::ParticleKind::Mesh, "mesh"}},
                                   .events = {{1.5f, Tresk::ParticleEventAction::Stop,
                                               Tresk::ParticleEventTarget::Emitter, "source"}},
                                   .name = "smoke"});
}

// The floor gives node 1 as its parent although that node comes after it, and has to read back
// with none, while the lamp's parent 0 is kept. Objects have the ids 1 to 7 by kind, except the
// static object, whose id is 0x2'00000001 to fill both halves.
SubLevelSource Room() {
  // Used whole by the static object, the path object and the zone, and for its properties alone by
  // the game object's component, so one check of the properties serves all four.
  const DescriptionSource marker{"marker",
                                 {Property::Text("label", "north"), Property::Texture("picture", "texture")}};
  return {
      .nodes = {{.name = "floor", .parent = 1, .transform = {{1, 2, 3}}, .extraName = "extra"}, {"lamp", 0}},
      .staticObjects = {{"floor", 2 * kHighWord + 1, "mesh", "clip", "texture", true, false, true, false,
                         marker}},
      .cameras = {{"lamp", 2, 0.5f, 40, 0.75f}},
      .lights = {{"lamp", 3, 2, 0, 9, 6, 45, {0.1f, 0.2f, 0.3f, 0.4f}, 2.5f, 11}},
      .particleObjects = {{"lamp", 4, "particles"}},
      .gameObjects = {{"floor",
                       5,
                       {{"tresk_gc_audio", marker.properties, false}},
                       "tresk_game_object",
                       "model",
                       false,
                       true,
                       true}},
      .pathObjects = {{"floor", 6, marker}},
      .pathLinks = {{6, 8, Tresk::PathLinkType::Curved, {1, 2, 3}, {4, 5, 6}, 0.5f, 13}},
      .zoneObjects = {{"lamp", 7, {{1, 2, 3}, {4, 5, 6}}, marker}},
      .name = "hall"};
}

void AddScenes(PackageWriter& package) {
  package.Add("model", GoModelSource{{ComponentSource::Render("mesh")}});
  package.Add("room", Room());

  // Zones refer to each other by their place in the level's list: 1 is the empty zone that follows
  // this one. In the loaded level these numbers have become pointers.
  VisibilityZoneSource inner{
      .center = {1, 2, 3}, .halfExtents = {4, 5, 6}, .planes = {{{0, 1, 0}, -2}}, .outerZone = 1};
  inner.portals = {{.neighbour = 1, .sphereCenter = {1, 1, 1}, .sphereRadius = 3, .normal = {0, 0, 1}}};
  // One corner is set in each outline, number 3 here and number 1 in the occluder, so a wrong
  // distance between corners would show. The others stay zero.
  inner.portals[0].corners[3] = {7, 8, 9};
  inner.occluders = {{.sphereRadius = 2, .normal = {1, 0, 0}}};
  inner.occluders[0].corners[1] = {9, 8, 7};
  package.Add("level", PackageLevelSource{{.name = "cave"}, {inner, {}}, DescriptionSource{"outdoors"}});
}

}  // namespace

// The font lists a single glyph but reads back with two, since glyph 0 is a blank one for
// characters without a picture, and with a map of 34 places, which reaches from 0 to '!' at 33.
PackageWriter EveryTypeByWriter() {
  PackageWriter package;
  AddGraphics(package);
  AddAnimation(package);
  AddEffects(package);
  AddScenes(package);
  package.Add("font/debugfont", FontSource{"texture", 14, {{u'!', {-1, 5, 2, 0.1f, 0.2f, 0.3f, 0.4f}}}});
  package.Add("sprites", SpriteSetSource{"texture", {{"left"}, {"right", .5f, .25f, 1, .75f}}});
  return package;
}

}  // namespace Testing
