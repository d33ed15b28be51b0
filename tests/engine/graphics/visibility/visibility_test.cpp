/*
 * Asks which small spheres a camera at the origin can see through rooms, doors and screens. A test
 * links its zones in local arrays, adds them to the shared grid, and has Expect compute the view
 * afresh before it queries, so the grid, the doors or the camera may change between two calls.
 * Most of the expected answers follow from similar triangles drawn from the origin.
 */
#include <gtest/gtest.h>

#include "engine/graphics/visibility/view_visibility.h"
#include "engine/resource/records/level_resource.h"
#include "engine/scene/camera.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

// One sphere of radius 0.25 to ask about, so a center just outside a boundary can still be
// visible.
struct Sighting {
  const char* what;
  Vector3 center;
  bool visible;
};

/// A room 20 units each way; a row of them runs down -z.
constexpr ZonePlane kRoomPlanes[] = {{{1, 0, 0}, -10},  {{-1, 0, 0}, -10}, {{0, 1, 0}, -10},
                                     {{0, -1, 0}, -10}, {{0, 0, 1}, -10},  {{0, 0, -1}, -10}};

VisibilityZone Room(float z) {
  return {.center = {0, 0, z},
          .halfExtents = {10, 10, 10},
          .planes = kRoomPlanes,
          .portals = {},
          .occluders = {}};
}

VisibilityQuad SquareAt(const Vector3& center, float half) {
  return {center + Vector3{-half, half, 0}, center + Vector3{half, half, 0}, center + Vector3{half, -half, 0},
          center + Vector3{-half, -half, 0}};
}

// Positions are relative to the room that owns the door: hung in the room at z -20, it stands at z
// -30. The radius covers the corners, which lie 1.414 times half away. The door keeps the address
// of the room beyond, so the rooms must stay where they are.
VisibilityPortal FarDoor(float x, float half, const VisibilityZone& beyond) {
  return {SquareAt({x, 0, -10}, half), {x, 0, -10}, half * 1.5f, {0, 0, -1}, &beyond};
}

/// The camera stands at the origin and looks down -z, 45 degrees to each side.
class Visibility : public testing::Test {
 protected:
  Visibility() { camera_.Init(1, 100, HalfPi, 1); }

  void Expect(std::initializer_list<Sighting> sightings) {
    view_.Compute({}, camera_);
    for (const auto& [what, center, visible] : sightings)
      EXPECT_EQ(view_.IsSphereVisible({center, 0.25f}), visible) << what;
  }

  Testing::TestEngine engine_;
  Camera camera_;
  VisibilityGrid grid_{4, 16};
  ViewVisibility view_{grid_};
};

TEST_F(Visibility, WithoutZonesTheCamerasFrustumDecides) {
  Expect({{"the zone test is on and finds no zone", {0, 0, -10}, false}});
  grid_.enabled = false;
  // The side plane passes x 10 at z -10. A center at 10.2 is 0.2 / 1.414 = 0.14 outside it, less
  // than the radius; one at 11 is 0.71 outside.
  Expect({{"ahead", {0, 0, -10}, true},
          {"across the edge", {10.2f, 0, -10}, true},
          {"beside", {11, 0, -10}, false},
          {"above", {0, 11, -10}, false},
          {"behind", {0, 0, 5}, false},
          {"before the near plane", {0, 0, -0.5f}, false},
          {"beyond the far plane", {0, 0, -101}, false}});
}

TEST_F(Visibility, AnOrthographicCameraCullsByItsBox) {
  grid_.enabled = false;
  camera_.orthographic = true;
  camera_.left = camera_.bottom = -2;
  camera_.right = camera_.top = 2;
  Expect({{"near", {1.5f, 1.5f, -2}, true}, {"far", {-1.5f, 0, -90}, true}, {"beside", {3, 0, -90}, false}});
}

TEST_F(Visibility, RoomsAreSeenOnlyThroughTheirDoors) {
  VisibilityZone rooms[] = {Room(0), Room(-20), Room(-40)};
  const VisibilityPortal first[] = {FarDoor(0, 1, rooms[1])}, second[] = {FarDoor(3, 2, rooms[2])};
  rooms[0].portals = first;
  rooms[1].portals = second;
  grid_.AddZoneSet(rooms);
  // The line to {3, 0, -45} crosses the first wall at x 0.67, within the door's -1 to 1, and the
  // second at x 2, within 1 to 5. The line to x -2 meets the second wall at -1.33, and the line to
  // 6.5 meets the first at 1.44, so each misses one door.
  Expect({{"in this room", {5, 0, -8}, true},
          {"through the door", {1, 0, -20}, true},
          {"behind the wall", {5, 0, -20}, false},
          {"through both doors", {3, 0, -45}, true},
          {"in line with the first door only", {-2, 0, -45}, false},
          {"in line with the second door only", {6.5f, 0, -45}, false}});

  grid_.RemoveZoneSet(rooms);
  Expect({{"the rooms are gone", {5, 0, -8}, false}});
}

TEST_F(Visibility, AnOccluderHidesWhatLiesWhollyInItsShadowDoorsIncluded) {
  VisibilityZone rooms[] = {Room(0), Room(-20)};
  const VisibilityPortal door[] = {FarDoor(0, 1, rooms[1])};
  const VisibilityOccluder screen[] = {{SquareAt({0, 0, -4}, 1), {0, 0, -4}, 1.5f, {0, 0, 1}}};
  rooms[0].portals = door;
  rooms[0].occluders = screen;
  grid_.AddZoneSet(rooms);
  // The screen's shadow is 2 units to each side at z -8 and 2.5 at the door, whose half width is
  // 1. The sphere at x 2 sits astride the shadow's edge.
  Expect({{"in front", {0, 0, -3}, true},
          {"behind", {0, 0, -8}, false},
          {"peeping out", {2, 0, -8}, true},
          {"beyond the hidden door", {0, 0, -20}, false}});
}

TEST_F(Visibility, ADoorAtTheEdgeOfTheViewIsClippedAndOneThatFacesAwayIsShut) {
  VisibilityZone rooms[] = {Room(0), Room(-20)};
  rooms[1].center.x = 15;
  VisibilityPortal door[] = {FarDoor(9, 2, rooms[1])};
  rooms[0].portals = door;
  grid_.AddZoneSet(rooms);
  // At z -10 the view ends at x 10, leaving 7 to 10 of a door that spans 7 to 11. At z -20 that
  // opening shows x 14 to 20.
  Expect({{"through the part in view", {17, 0, -20}, true},
          {"beside the door", {12, 0, -20}, false},
          {"above the door", {17, 6, -20}, false}});

  door[0].normal = {0, 0, 1};
  Expect({{"through a door that faces away", {17, 0, -20}, false}});
}

TEST_F(Visibility, ABoxSharpensTheAnswerForASphereThatOnlyGrazesAZone) {
  const VisibilityZone rooms[] = {Room(0)};
  grid_.AddZoneSet(rooms);
  const Sphere sphere{{12, 0, 0}, 5};
  ZoneList found;
  // The sphere reaches in to x 7, past the wall at 10. The wide box starts at 9 and still touches
  // the room; the narrow one starts at 11. The count of 0 also needs FindZones to drop what the
  // first search found.
  for (const auto& [halfWidth, zoneCount] : {std::pair{3.0f, 1u}, {1.0f, 0u}}) {
    const Aabb box{sphere.center, {halfWidth, 1, 3}};
    grid_.FindZones(sphere, &box, found);
    EXPECT_EQ(found.Count(), zoneCount) << halfWidth;
  }
}

TEST_F(Visibility, PortalsThatLeadInACircleEnd) {
  // All three rooms and doors coincide, so clipping to one door after another never narrows the
  // view to nothing. The walk has to end some other way.
  VisibilityZone rooms[] = {Room(0), Room(0), Room(0)};
  const VisibilityPortal doors[] = {FarDoor(0, 1, rooms[1]), FarDoor(0, 1, rooms[2]),
                                    FarDoor(0, 1, rooms[0])};
  for (std::size_t i = 0; i < 3; ++i) rooms[i].portals = {&doors[i], 1};
  grid_.AddZoneSet(rooms);
  Expect({{"ahead", {0, 0, -5}, true}});
}

TEST_F(Visibility, ASphereWhollyInAnInnerZoneIsNotInTheOuterOne) {
  VisibilityZone zones[] = {
      {.center = {}, .halfExtents = {30, 30, 30}, .planes = {}, .portals = {}, .occluders = {}}, Room(0)};
  zones[1].outerZone = &zones[0];
  grid_.AddZoneSet(zones);
  ZoneList found;
  grid_.FindZones({{}, 1}, nullptr, found);
  EXPECT_EQ(found.IndexOf(&zones[0]), kNoIndex);
  grid_.FindZones({{10, 0, 0}, 1}, nullptr, found);
  EXPECT_EQ(found.Count(), 2u);
}

}  // namespace
}  // namespace Tresk
