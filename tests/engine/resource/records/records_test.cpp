/*
 * Loads a package holding one resource of every type and checks field by field what the engine's
 * records contain. The suite runs three times, on the package made by hand, by the writer, and by
 * the writer with compression, against the same expectations. A failure in the hand-made run alone
 * points to the loader or the bytes by hand, and one in the writer's runs alone to the writer. The
 * fixture loads the package anew for each test, and resources are looked up by name.
 */
#include <gmock/gmock.h>

#include "engine/core/properties/property_list.h"
#include "engine/graphics/device/descriptors.h"
#include "engine/graphics/device/texture.h"
#include "engine/graphics/material/shader_binding.h"
#include "engine/resource/records/animation_clip.h"
#include "engine/resource/records/animation_system_resource.h"
#include "engine/resource/records/font_resource.h"
#include "engine/resource/records/go_model_data.h"
#include "engine/resource/records/level_resource.h"
#include "engine/resource/records/particle_system_resource.h"
#include "engine/resource/records/physic_system_resource.h"
#include "engine/resource/records/render_material_resource.h"
#include "engine/resource/records/render_mesh_resource.h"
#include "engine/resource/records/shader_resource.h"
#include "engine/resource/records/skeleton_resource.h"
#include "engine/resource/records/sprite_set_resource.h"
#include "engine/resource/records/sub_level_resource.h"
#include "tests/engine/resource/every_type.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_package.h"

namespace Tresk {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

// The order is that of the suite's values and of the names in MakerName, which picks by position.
enum class Maker { Hand, Writer, CompressingWriter };

// Matches a stored name by its text. The matcher keeps a view, so the text has to outlive it, as a
// literal does.
auto Named(std::string_view text) { return testing::Property(&NameView::Text, text); }

// Copies a range into a vector, which the container matchers can take and print. The parentheses
// matter: with braces, the vector would hold the two iterators themselves.
template <class Range>
auto AsVector(const Range& range) {
  return std::vector(range.begin(), range.end());
}

class Records : public testing::TestWithParam<Maker> {
 protected:
  void SetUp() override {
    // Has no effect for the hand-made package, whose Build takes no packing.
    const auto packing =
        GetParam() == Maker::Writer ? Authoring::Packing::Plain : Authoring::Packing::Compressed;
    ASSERT_TRUE(package_.Load(GetParam() == Maker::Hand ? Testing::EveryTypeByHand().Build()
                                                        : Testing::EveryTypeByWriter().Build(packing)));
  }

  // Goes through a handle to the loaded texture, so that tests can compare pointers and see that a
  // reference was resolved to this very object.
  TTexture* Texture() const { return TextureHandle(package_["texture"]).Get(); }

  // Builds a property list from the definitions, as the text and the texture are read through the
  // list. The size is asserted first because the lines after it index into the list.
  void ExpectMarkerProperties(std::span<const PropertyDefinition> definitions) const {
    const PropertyList properties = PropertyList::Build(ContainerAllocator::Default(), definitions);
    ASSERT_EQ(properties.Size(), 2u);
    EXPECT_EQ(properties[0].Text(), "north");
    EXPECT_EQ(properties[1].Texture(), Texture());
  }

  // The engine is built first and destroyed last, and the log is already capturing when SetUp
  // loads the package.
  Testing::TestEngine engine_;
  Testing::LogCapture log_;  // The device complains of the shader, whose bytes are no effect.
  Testing::TestPackage package_;
};

TEST_P(Records, TexturesShadersAndMaterialsKeepTheirContents) {
  const TextureResource& texture = *Texture()->record;
  // FieldsAre names every field in the order of declaration, so a field added to the record has to
  // be added here too or this no longer compiles.
  EXPECT_THAT(texture, FieldsAre("texture", 2, 1, 1, 1, TextureKind::Flat, 21, testing::NotNull()));
  // The first level has 2 pixels of 4 bytes, the second 1 pixel.
  EXPECT_THAT(AsVector(texture.descriptor->levelSizes), ElementsAre(8, 4));
  // Bytes are in the order blue, green, red, alpha, so the source colour 10, 20, 30 appears as 30,
  // 20, 10. The last pixel is the average of the first two: (30 + 50) / 2 = 40 for blue.
  EXPECT_THAT(AsVector(texture.descriptor->data.Bytes()),
              ElementsAre(30, 20, 10, 255, 50, 40, 30, 255, 40, 30, 20, 255));

  const ShaderResource& shader = *ShaderHandle(package_["shader"])->shader;
  EXPECT_THAT(AsVector(shader.descriptor->source.Bytes()), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(AsVector(shader.names), ElementsAre(Named("tag")));
  EXPECT_THAT(AsVector(shader.engineParameterIds), ElementsAre(6, 35));

  const RenderMaterialResource& material = *MaterialHandle(package_["material"]);
  // Compares the slot itself, which shows that the name was resolved to the package's own entry.
  EXPECT_EQ(material.shader.Slot(), package_["shader"]);
  EXPECT_THAT(AsVector(material.techniques), ElementsAre(Named("OPAQUE"), Named("ALPHA")));
  EXPECT_TRUE(material.cullingEnabled);
  EXPECT_EQ(material.defaultIndex, 1u);
  EXPECT_EQ(material.layer, 19u);
  EXPECT_THAT(material.userWords, ElementsAre(7, 8));
  const PropertyList& defaults = *material.defaults;
  ASSERT_EQ(defaults.Size(), 3u);
  EXPECT_EQ(defaults[0].Name().Text(), "diffuse_map");
  // The stored value is the texture's name; in the built defaults it has become the loaded
  // texture.
  EXPECT_EQ(defaults[0].Texture(), Texture());
  EXPECT_EQ(defaults[1].Get<Vector3>(), (Vector3{1, 2, 3}));
  // An array property counts its elements and gives a pointer to the first, so the second weight
  // is read through it.
  EXPECT_EQ(defaults[2].Count(), 2);
  EXPECT_EQ(static_cast<const float*>(defaults[2].Value())[1], 5);
}

TEST_P(Records, MeshesAndSkeletonsKeepTheirContents) {
  const RenderMeshResource& mesh = *MeshHandle(package_["mesh"]);
  // The triangle spans 0 to 6 and 0 to 8. Its centre and its half size are both (3, 4, 0), and the
  // radius is the root of 9 + 16, which is 5.
  EXPECT_THAT(mesh, FieldsAre("mesh", SizeIs(1), Vector3{3, 4, 0}, 5, Vector3{3, 4, 0}, Vector3{3, 4, 0},
                              SkeletonHandle(package_["skeleton"])));
  const SubMeshDefinition& subMesh = mesh.lods[0].subMeshes[0];
  EXPECT_THAT(AsVector(subMesh.materials), ElementsAre(MaterialHandle(package_["material"])));
  const MeshGeometry& geometry = subMesh.geometry;
  using testing::_;
  // The leading 2 counts the vertex elements with the end mark, 12 is the size of a vertex, and
  // the two 3s count vertices and indices. The pointers are skipped here and followed below.
  EXPECT_THAT(geometry, FieldsAre(2, _, 12, 3, _, 3, _, 4, 1, true, 2));
  EXPECT_THAT(AsVector(geometry.declaration->declElements),
              ElementsAre(MakeVertexElement(0, VertexElementType::Float3, VertexUsage::Position),
                          kVertexElementsEnd));
  // Three vertices of 12 bytes.
  EXPECT_THAT(geometry.vertexBuffer->data.Bytes(), SizeIs(36));
  EXPECT_EQ(geometry.vertexBuffer->pool, DevicePool::Managed);
  // The indices 2, 1, 0 as 16-bit values, low byte first. The filler that the hand-made data has
  // after them is not part of the buffer.
  EXPECT_THAT(AsVector(geometry.indexBuffer->data.Bytes()), ElementsAre(2, 0, 1, 0, 0, 0));

  const SkeletonResource& skeleton = *mesh.skeleton;
  EXPECT_EQ(skeleton.rootLengthFactor, 1.5f);
  // The hip has no parent even in the hand-made package, where 77 is stored for it: the first
  // node's index is not used.
  EXPECT_THAT(AsVector(skeleton.bones),
              ElementsAre(FieldsAre(Named("hip"), Transform{{0, 1, 0}, {}, {2, 2, 2}}, 1, -1, Named("")),
                          FieldsAre(Named("arm"), Transform{{3, 0, 0}, {0, 1, 0, 0}}, 0.25f, 0, Named(""))));
  // The arm stands at (0, 1, 0) + 2 * (3, 0, 0) = (6, 1, 0), turned half around the vertical axis,
  // with scale 2. Undoing this halves and negates the position to (-3, -.5, 0), and the half turn
  // makes that (3, -.5, 0).
  EXPECT_EQ(skeleton.inverseBindPoses[1], (Transform{{3, -.5f, 0}, {0, -1, 0, 0}, {.5f, .5f, .5f}}));
}

TEST_P(Records, ClipsKeepTheirTracks) {
  const AnimationClip& clip = *ClipHandle(package_["clip"]);
  EXPECT_EQ(clip.name.Text(), "walk");
  EXPECT_EQ(clip.duration, 2);
  const BoneTrack& arm = clip.boneTracks[0];
  using testing::_;
  // The id needs both of its words, and the track points back to the clip that holds it. The three
  // key lists are checked one by one below.
  EXPECT_THAT(arm, FieldsAre(0.5f, 0x1'00000007, 1, Named("arm"), &clip, _, _, _));
  EXPECT_EQ(arm.position->clip, &clip);
  EXPECT_THAT(AsVector(arm.position->keyTimes), ElementsAre(0, 2));
  EXPECT_THAT(AsVector(arm.position->keyValues), ElementsAre(Vector3{1, 2, 3}, Vector3{5, 6, 7}));
  // Rotations stay packed in 16 bits, with 16384 for 1, so .5 is 8192 and -.5 is -8192.
  EXPECT_THAT(AsVector(arm.rotation->keyValues), ElementsAre(FieldsAre(8192, -8192, 0, 16384)));
  EXPECT_THAT(AsVector(arm.scale->keyValues), ElementsAre(Vector3{5, 6, 7}));
  EXPECT_EQ(clip.rootTrack->boneName.Text(), "HOTSPOT");

  // Keys of three numbers are held in four, with the last one zero. In the hand-made clip a 4
  // follows these three words and must not be picked up.
  EXPECT_THAT(AsVector(clip.vector3Tracks[0].keyValues), ElementsAre(Vector4{1, 2, 3, 0}));
  // No target was given, so the track applies to the object that plays the clip.
  EXPECT_EQ(clip.vector3Tracks[0].targetId, PropertyTrack::kPlayingObject);
  EXPECT_THAT(AsVector(clip.vector4Tracks[0].keyValues), ElementsAre(Vector4{1, 2, 3, 4}));
  const PropertyTrack& fov = clip.floatTracks[0];
  // Single numbers are held in a Vector4 too, in its first part.
  EXPECT_THAT(AsVector(fov.keyValues), ElementsAre(Vector4{1}, Vector4{2}));
  EXPECT_THAT(std::tie(fov.clip, fov.targetId, fov.targetName, fov.propertyName, fov.targetType),
              FieldsAre(&clip, 0x1'00000009, Named("camera"), Named("fov_x"), 3));
}

TEST_P(Records, AnimationSystemsKeepTheirClipsAndLayers) {
  const ClipHandle clip = package_["clip"];
  const AnimationSystemResource& system = *AnimationSystemHandle(package_["moves"]);
  EXPECT_EQ(system.name.Text(), "hero");
  // A place that no clip fills stays in the list as a null handle, which keeps the positions of
  // the others.
  EXPECT_THAT(AsVector(system.clips), ElementsAre(clip, ClipHandle()));
  EXPECT_THAT(system.layers[0], FieldsAre(Named("base"), SizeIs(1), 0x81, 2, 0.5f));
  // The entry names its clip and gets the same handle as the list above.
  EXPECT_THAT(system.layers[0].entries[0], FieldsAre(Named("stride"), clip, 0x9, 3, 0.25f, 4));
}

TEST_P(Records, PhysicsAndParticlesKeepTheirContents) {
  const PhysicBody& body = PhysicSystemHandle(package_["physics"])->bodies[0];
  EXPECT_EQ(body.shapes[0].name.Text(), "hull");
  // Asserted before the next line follows the pointer to the first child.
  ASSERT_EQ(body.shapes[0].childCount, 1u);
  EXPECT_EQ(body.shapes[0].children->description->typeName.Text(), "box");
  // An attachment without a description holds null, not an empty description.
  EXPECT_THAT(body.attachments[0], FieldsAre(Named("rope"), nullptr));

  const ParticleSystemResource& system = *ParticleSystemHandle(package_["particles"]);
  EXPECT_THAT(system, FieldsAre("particles", Named("smoke"), 30, 4, true, SizeIs(2), SizeIs(1)));
  const ParticleLayerDefinition& puffs = system.layers[0];
  // A layer of quads has its resource in the material handle and leaves the mesh handle null; the
  // "chips" layer below is the reverse, although both are stored as one name.
  EXPECT_THAT(puffs, FieldsAre(ParticleKind::Quad, Named("puffs"), MaterialHandle(package_["material"]),
                               MeshHandle(), testing::NotNull(), SizeIs(1)));
  EXPECT_THAT(*puffs.emitter, FieldsAre(Named("point"), Named("source"), SizeIs(1)));
  EXPECT_EQ(*static_cast<const float*>(puffs.emitter->properties[0].defaultValue), 12);
  EXPECT_THAT(puffs.affectors[0], FieldsAre(Named("gravity"), Named("pull"), SizeIs(0)));
  // A layer without an emitter has a null pointer there and no affectors.
  EXPECT_THAT(system.layers[1], FieldsAre(ParticleKind::Mesh, Named("chips"), MaterialHandle(),
                                          MeshHandle(package_["mesh"]), nullptr, SizeIs(0)));
  EXPECT_THAT(system.events[0],
              FieldsAre(1.5f, ParticleEventAction::Stop, ParticleEventTarget::Emitter, Named("source")));
}

TEST_P(Records, SubLevelsKeepTheirNodesAndVisibleObjects) {
  const SubLevelResource& room = *SubLevelHandle(package_["room"]);
  EXPECT_EQ(room.name.Text(), "hall");
  // The first node names a later one as its parent, which counts as none.
  EXPECT_THAT(room.nodes[0], FieldsAre(Named("floor"), Transform{{1, 2, 3}}, 1, -1, Named("extra")));
  EXPECT_EQ(room.nodes[1].parentIndex, 0);

  const StaticObjectDefinition& floor = room.staticObjects[0];
  // Ties together the plain fields; the references are compared as slots below. The flags
  // alternate, so two neighbours that changed places would show.
  EXPECT_THAT(std::tie(floor.id, floor.nodeName, floor.castShadows, floor.receiveShadows, floor.fogEnabled,
                       floor.skipMarkedLights),
              FieldsAre(0x2'00000001, Named("floor"), true, false, true, false));
  // The extra parentheses are needed, as the macro would otherwise split the array at its commas.
  EXPECT_THAT((std::array{floor.mesh.Slot(), floor.propertyClip.Slot(), floor.lightMap.Slot()}),
              ElementsAre(package_["mesh"], package_["clip"], package_["texture"]));
  EXPECT_FALSE(floor.overrideSet) << "neither a morph entry nor none is an override set";
  EXPECT_EQ(floor.description->typeName.Text(), "marker");
  ExpectMarkerProperties(floor.description->properties);

  const CameraObjectDefinition& camera = room.cameras[0];
  // The camera was given no description, which reads back as null.
  EXPECT_THAT(std::tie(camera.nearDist, camera.farDist, camera.fovY, camera.description),
              FieldsAre(0.5f, 40, 0.75f, nullptr));
  const LightObjectDefinition& light = room.lights[0];
  // The numbers differ from one another, so fields read in the wrong order would not match.
  EXPECT_THAT(std::tie(light.lightType, light.attenuation, light.lightFlags, light.decayRadius,
                       light.spotAngle, light.color, light.intensity, light.extra),
              FieldsAre(2, 0, 9, 6, 45, Color{0.1f, 0.2f, 0.3f, 0.4f}, 2.5f, 11));
  EXPECT_EQ(room.particleObjects[0].system.Slot(), package_["particles"]);
}

TEST_P(Records, SubLevelsKeepTheirGameObjectsPathsAndZones) {
  const GoModelData& model = *GoModelHandle(package_["model"]);
  EXPECT_EQ(model.typeName.Text(), "tresk_game_object");
  EXPECT_THAT(model.components[0], FieldsAre(Named("tresk_gc_render"), true, SizeIs(1)));
  // A property that refers to a resource has the entry's slot as its default value, not the name.
  EXPECT_THAT(model.components[0].properties[0],
              FieldsAre(Named("render_mesh_file"), PropertyType::ResourceRenderMesh, 1, package_["mesh"]));

  const SubLevelResource& room = *SubLevelHandle(package_["room"]);
  const GameObjectDefinition& object = room.gameObjects[0];
  // The creator is the model's slot, which links the placed object to what it was made from.
  EXPECT_THAT(
      std::tie(object.typeName, object.creator, object.castShadows, object.receiveShadows, object.fogEnabled),
      FieldsAre(Named("tresk_game_object"), package_["model"], false, true, true));
  // The model's component above is enabled and this one is not, so both values of the flag are
  // covered.
  EXPECT_FALSE(object.components[0].enabled);
  ExpectMarkerProperties(object.components[0].properties);
  ExpectMarkerProperties(room.pathObjects[0].description->properties);
  // The two ids come first, from object 6 to object 8, then the kind, both vectors and the two
  // remaining numbers.
  EXPECT_THAT(room.pathLinks[0],
              FieldsAre(6, 8, PathLinkType::Curved, Vector3{1, 2, 3}, Vector3{4, 5, 6}, 0.5f, 13));
  EXPECT_THAT(room.zoneObjects[0].box, FieldsAre(Vector3{1, 2, 3}, Vector3{4, 5, 6}));
  ExpectMarkerProperties(room.zoneObjects[0].description->properties);
}

TEST_P(Records, LevelsLinkTheirZones) {
  const LevelResource& level = *LevelHandle(package_["level"]);
  EXPECT_EQ(level.subLevel->name.Text(), "cave");
  EXPECT_EQ(level.description->typeName.Text(), "outdoors");
  // The checks below index both zones, so the count is asserted.
  ASSERT_THAT(level.zones, SizeIs(2));
  const VisibilityZone& inner = level.zones[0];
  // The outer zone is a pointer into the level's own list, whichever way the package stated it.
  EXPECT_THAT(
      inner, FieldsAre(Vector3{1, 2, 3}, Vector3{4, 5, 6}, SizeIs(1), SizeIs(1), SizeIs(1), &level.zones[1]));
  EXPECT_THAT(inner.planes[0], FieldsAre(Vector3::UnitY, -2));
  // The corners and the centre that the sources leave out are expected to be zero.
  const Vector3 zero;
  // Only corner 3 was set, which shows that the corners are read at the right distance from each
  // other. The neighbour is a pointer, like the outer zone.
  EXPECT_THAT(inner.portals[0], FieldsAre(ElementsAre(zero, zero, zero, Vector3{7, 8, 9}), Vector3::One, 3,
                                          Vector3::UnitZ, &level.zones[1]));
  EXPECT_THAT(inner.occluders[0],
              FieldsAre(ElementsAre(zero, Vector3{9, 8, 7}, zero, zero), zero, 2, Vector3::UnitX));
  // The second zone has none around it, so the chain of outer zones ends here.
  EXPECT_EQ(level.zones[1].outerZone, nullptr);
}

TEST_P(Records, FontsAndSpriteSetsKeepTheirPicturesAndMorphsOnlyTheirName) {
  const TextureHandle texture = package_["texture"];
  const FontResource& font = *FontHandle(package_["font/debugfont"]);
  // The font reaches up to character 33, so its map has 34 places, counted from 0, for two glyphs:
  // the blank one and '!'.
  EXPECT_THAT(font, FieldsAre("font/debugfont", texture, 14, 33, SizeIs(34), SizeIs(2)));
  EXPECT_THAT(font.Glyph(u'!'), FieldsAre(-1, 5, 2, 0.1f, 0.2f, 0.3f, 0.4f));
  // The space, 32, lies inside the map but has no picture, so it gets the blank glyph with width
  // 0.
  EXPECT_EQ(font.Glyph(u' ').width, 0);

  const SpriteSetResource& sprites = *SpriteSetHandle(package_["sprites"]);
  EXPECT_EQ(sprites.texture, texture);
  // The second frame is the one with values of its own, and reading it also checks the distance
  // between frames.
  EXPECT_THAT(sprites.frames[1], FieldsAre(Named("right"), .5f, .25f, 1, .75f));
  // The slot knows its type but holds no loaded record.
  EXPECT_THAT(package_["morph"], testing::Pointee(FieldsAre(ResourceType::Morph, nullptr)));
}

// Gives each run a readable name in place of a number. The index is the position in the list of
// values below, so the two lists have to keep the same order.
std::string MakerName(const testing::TestParamInfo<Maker>& info) {
  return std::array{"ByHand", "ByWriter", "Compressed"}[info.index];
}

// The empty first argument leaves out the prefix, so the tests are called Records.<test>/ByHand
// and so on.
INSTANTIATE_TEST_SUITE_P(, Records, testing::Values(Maker::Hand, Maker::Writer, Maker::CompressingWriter),
                         MakerName);

}  // namespace
}  // namespace Tresk
