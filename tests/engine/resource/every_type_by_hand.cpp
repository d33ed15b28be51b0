/*
 * Spells out a package word by word, with literal offsets, counts and type numbers, so that it can
 * be compared with what the package writer makes from the same contents. Words given to At land in
 * an entry's record, and texts among them go to its data area and leave an offset. Record words
 * that no call sets but that lie before the last one stored are zero. Entries are added after
 * those they name, such as the skeleton before the mesh.
 */
#include "tests/engine/resource/every_type.h"

namespace Testing {

namespace {

// Parts of an entry start at multiples of 100, so the last digits of an offset are the field's own.
constexpr int kNone = -1;

// DataAt comes before any text, since texts are appended to the same data. The texture's third
// pixel, 0xFF141E28, is the average of the first two and forms the second level. Bones are 60
// bytes apart and inverse poses 48. The hip, at height 1 with scale 2, has the inverse height -1 /
// 2 = -.5, and its parent, 77, is a value the loader has to ignore. The mesh's vertices take 9 * 4
// = 36 bytes from 16, so its indices start at 52.
void AddGraphics(RawPackage& package) {
  package.Add(0, "texture")
      .At(0, {1, 2, 1, 1, 0, 0, 21, 0})
      .DataAt(0, {8, 4, 0xFF0A141E, 0xFF1E2832, 0xFF141E28});

  package.Add(1, "shader")
      .DataAt(4, {0x04030201})
      .At(0, {0, 4, 4, 1, 100, 2, 200})
      .At(100, {"tag"})
      .At(200, {6, 35});

  package.Add(2, "material")
      .At(0, {0, 100, "shader", 1, 2, 1, 200, 19, 7, 8})
      .At(100, {3, 300})
      .At(200, {"OPAQUE", 0, "ALPHA", 0})
      .At(300, {"diffuse_map", 38, 1, 400, "tint", 27, 1, 500, "weights", 19, 2, 600})
      .TextAt(400, "texture")
      .At(500, {1.f, 2.f, 3.f, 0})
      .At(600, {4.f, 5.f});

  package.Add(4, "skeleton")
      .At(0, {0, 2, 100, 1.5f, 0, 300, 0})
      .At(100, {"hip", 0.f, 1.f, 0.f, 0, 0.f, 0.f, 0.f, 1.f, 2.f, 2.f, 2.f, 0, 1.f, 77})
      .At(160, {"arm", 3.f, 0.f, 0.f, 0, 0.f, 1.f, 0.f, 0.f, 1.f, 1.f, 1.f, 0, 0.25f, 0})
      .At(300, {0.f, -.5f, 0.f, 0, 0.f, 0.f, 0.f, 1.f, .5f, .5f, .5f, 0})
      .At(348, {3.f, -.5f, 0.f, 0, 0.f, -1.f, 0.f, 0.f, .5f, .5f, .5f, 0});

  package.Add(3, "mesh")
      .DataAt(0, {Halves(0, 0), 2, Halves(0xFF, 0), 17})
      .DataAt(16, {0.f, 0.f, 0.f, 6.f, 0.f, 0.f, 0.f, 8.f, 0.f})
      .DataAt(52, {Halves(2, 1), Halves(0, 0)})
      .At(0, {0, 1, 100})
      .At(40, {3.f, 4.f, 0.f, 5.f, 3.f, 4.f, 0.f, 0, 3.f, 4.f, 0.f, 0, "skeleton"})
      .At(100, {1, 200})
      .At(200, {300, 400})
      .At(300, {2, 0, 12, 3, 16, 3, 52, 4, 1, 1, 0, 1, 2})
      .At(400, {1, 500})
      .At(500, {600})
      .TextAt(600, "material");

  package.Add(5, "morph");
}

// The tracks share one array of values at 1000. Positions are 16 bytes apart, so the second is (5,
// 6, 7) at 1016, where the scale track points too. Rotations are 16-bit fractions of 16384: 8192
// is .5. A 64-bit id is stored low word first, so 9, 1 is 0x1'00000009.
void AddAnimation(RawPackage& package) {
  package.Add(6, "clip")
      .At(0, {0, "walk", 2.f, 0, 1, 100, 200, 1, 300, 1, 400, 1, 500, 0, kNone})
      .At(100, {0.5f, 7, 1, 1, "arm", 0, 0, 600, 700, 800})
      .At(200, {0.f, 0, 0, 0, "HOTSPOT", 0, 0, 600, 700, 800})
      .At(300, {1, 900, 0, 0, 1000, 0, kNone, kNone, "light", "direction", 0})
      .At(400, {1, 900, 0, 0, 1000, 0, kNone, kNone, "light", "color", 2})
      .At(500, {2, 900, 0, 0, 1000, 0, 9, 1, "camera", "fov_x", 3})
      .At(600, {2, 900, 0, 0, 1000})
      .At(700, {1, 900, 0, 0, 1100})
      .At(800, {1, 900, 0, 0, 1016})
      .At(900, {0.f, 2.f})
      .At(1000, {1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f})
      .At(1100, {Halves(8192, -8192), Halves(0, 16384)});

  package.Add(7, "moves")
      .At(0, {0, "hero", 2, 100, 1, 200})
      .At(100, {"clip", ""})
      .At(200, {"base", 1, 300, 0x81, 2.f, 0.5f})
      .At(300, {"stride", "clip", 0x9, 3.f, 0.25f, 4});
}

// Shapes start at 200 and 400 and have the same layout: the name's part at +20 and the children's
// at +128. Both particle layers name their resource in the same word, a material for kind 1 and a
// mesh for kind 2.
void AddEffects(RawPackage& package) {
  package.Add(8, "physics")
      .At(0, {0, 1, 100})
      .At(148, {1, 200, 1, 600, 0, 0})
      .At(220, {kNone, "hull"})
      .At(328, {kNone, 0, kNone, 1, 400})
      .At(420, {800, "keel"})
      .At(528, {kNone, 0, kNone, 0, kNone})
      .At(620, {kNone, "rope"})
      .At(800, {"box", 900})
      .At(900, {0, 0});

  package.Add(12, "particles")
      .At(0, {0, "smoke", 30, 4, 1, 2, 100, 200})
      .At(100, {1, "puffs", "material", 300, 1, 400, 2, "chips", "mesh", kNone, 0, kNone})
      .At(200, {1, 500})
      .At(300, {"point", "source", 600})
      .At(400, {"gravity", "pull", 700})
      .At(500, {1.5f, 1, 2, "source"})
      .At(600, {1, 800})
      .At(700, {0, 0})
      .At(800, {"emission_rate", 19, 1, 900})
      .At(900, {12.f});
}

// Nodes are 64 bytes apart. The description at 1100 serves the static object, the path object and
// the zone, and its property list at 1400 serves the component as well.
void AddSubLevel(RawPackage& package) {
  package.Add(10, "room")
      .At(0, {0, "hall", 2, 100, 0, 1, 300, 1, 400, 1, 500, 1, 600, 1, 700, 1, 800, 1, 900, 1, 1000})
      .At(100, {"floor", 1.f, 2.f, 3.f, 0, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0, 1.f, 1, "extra"})
      .At(164, {"lamp", 0.f, 0.f, 0.f, 0, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0, 1.f, 0, ""})
      .At(300, {1, 2, "floor", 0, "mesh", "morph", kNone, "clip", "texture", 1, 0, 1, 0, 1100})
      .At(400, {2, 0, "lamp", 0, 0, 0.5f, 40.f, 0.75f, kNone})
      .At(500, {3, 0, "lamp", 0, 2, 0, 9, 6.f, 45.f, 0.1f, 0.2f, 0.3f, 0.4f, 2.5f, 11.f, kNone})
      .At(600, {4, 0, "lamp", 0, "particles", kNone})
      .At(700, {5, 0, "floor", 0, 0, 0, "tresk_game_object", 1, 1200, 0, "model", 0, 1, 1})
      .At(800, {6, 0, "floor", 0, 1100})
      .At(900, {6, 0, 8, 0, 1, 1300, 0.5f, 13})
      .At(1000, {7, 0, "lamp", 0, 0, kNone, 1.f, 2.f, 3.f, 0, 4.f, 5.f, 6.f, 0, 1100})
      .At(1100, {"marker", 1400})
      .At(1200, {"tresk_gc_audio", 0, 1400})
      .At(1300, {1.f, 2.f, 3.f, 0, 4.f, 5.f, 6.f})
      .At(1400, {2, 1500})
      .At(1500, {"label", 34, 1, 1600, "picture", 38, 1, "texture"})
      .TextAt(1600, "north");
}

// Zones are 96 bytes long, so the second starts at 300 + 96 = 396, the offset by which the first
// names its outer zone and its portal's neighbour. Corners are 16 bytes apart: 648 is corner 3 of
// the portal at 600, and 816 is corner 1 of the occluder at 800.
void AddScenes(RawPackage& package) {
  package.Add(11, "model")
      .At(0, {0, 0, "tresk_game_object", 1, 100})
      .At(100, {"tresk_gc_render", 1, 200})
      .At(200, {1, 300})
      .At(300, {"render_mesh_file", 41, 1, "mesh"});

  AddSubLevel(package);

  package.Add(9, "level")
      .At(0, {0, 100, 0, 200, 900})
      .At(100, {0, "cave"})
      .At(200, {2, 300})
      .At(300, {1.f, 2.f, 3.f, 0, 4.f, 5.f, 6.f, 0, 0, 1, 500})
      .At(376, {1, 600, 1, 800, 396})
      .At(396 + 76, {0, kNone, 0, kNone, kNone})
      .At(500, {0.f, 1.f, 0.f, -2.f})
      .At(648, {7.f, 8.f, 9.f, 0, 1.f, 1.f, 1.f, 3.f, 0.f, 0.f, 1.f, 0, 396})
      .At(816, {9.f, 8.f, 7.f})
      .At(876, {2.f, 1.f, 0.f, 0.f})
      .At(900, {"outdoors", 1000})
      .At(1000, {0, 0});
}

// The character map at 100 has 16-bit places, so '!', which is 33, sits at 100 + 66 = 166, the
// high half of the word at 164. It holds glyph 1, which is 24 bytes on from glyph 0 at 200. Glyph
// 0 stays zero. Sprite frames are 28 bytes apart.
void AddInterface(RawPackage& package) {
  package.Add(13, "font/debugfont")
      .At(0, {0, "texture", Halves(0, 14), Halves(0, 33), 100, 0, 200})
      .At(164, {Halves(0, 1)})
      .At(224, {Halves(-1, 5), Halves(2, 0), 0.1f, 0.2f, 0.3f, 0.4f});

  package.Add(14, "sprites")
      .At(0, {0, "texture", 2, 100})
      .At(100, {"left"})
      .At(128, {"right", .5f, .25f, 1.f, .75f, 0, 0});
}

}  // namespace

RawPackage EveryTypeByHand() {
  RawPackage package;
  AddGraphics(package);
  AddAnimation(package);
  AddEffects(package);
  AddScenes(package);
  AddInterface(package);
  return package;
}

}  // namespace Testing
