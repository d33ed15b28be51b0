/*
 * Follows the choice of lights for one object and the fades from one choice to the next. Select()
 * advances the engine clock, lets the operation choose among the scene's lights and returns its
 * light block. The operation remembers its current lights between calls, so the number of calls
 * and the seconds given to them are part of each test. A call with 0 seconds makes a new choice
 * without moving a fade on.
 */
#include "engine/graphics/pipeline/light_selection.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/near.h"
#include "tests/support/render_stage.h"

namespace Tresk {
namespace {

using Testing::RenderStage;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A game object of radius 1 at the origin, and the operation that carries its lights.
class Lights : public testing::Test, public RenderStage {
 protected:
  Lights() : RenderStage(Host::Backend::Headless) {}

  // Returns the light itself, so that a test can go on to change its flags, type or intensity.
  LightObject& Lamp(const Color& color, const Vector3& position) {
    LightObject& lamp = AddLight(LightType::Point, color, {.position = position});
    lamp.decayRadius = 10;
    return lamp;
  }

  // The returned block belongs to the operation and is overwritten by the next call; copy a record
  // to keep it. The object's bounds are a sphere of radius 1 at the origin.
  const LightBlock& Select(double seconds = 0) {
    engine.Tick(seconds);
    operation_.SelectLights(object_, {{}, 1});
    return operation_.lights;
  }

  // Leaves nothing for the next case: the scene's lights are destroyed and flushed, and the
  // object's own list is emptied, as a listed light is preferred to a nearer one.
  void RemoveLights() {
    auto& lights = scene->objects[ObjectKind::Light];
    while (!lights.Empty()) scene->DestroyObject(lights.Back().get());
    scene->FlushPendingDeletes();
    object_.lights.Clear();
  }

  // Owned by the scene and the pipeline, which the RenderStage base has already set up when these
  // members are initialized.
  SceneObject& object_ = *scene->CreateObjectOfKind(ObjectKind::GameObject);
  RenderOperationMesh& operation_ = pipeline->AcquireMeshOperation();
};

// The first light has no node and is skipped, so the ones at 200 and 300 fill the two places and
// the fourth is left out. Neither the distance nor the intensity of 0.5 matters on this path: the
// color arrives undimmed.
TEST_F(Lights, AListGivesItsFirstTwoPlacedLightsAsTheyStand) {
  for (const float x : {1, 2, 3, 4}) object_.lights.PushBack(&Lamp(kRed, {x * 100, 0, 0}));
  object_.lights[0]->BindNode(nullptr);
  object_.lights[1]->intensity = 0.5f;
  object_.lights[2]->lightFlags = LightShadow;
  object_.ambientBottom = kBlue;

  operation_.AssignObjectLights(object_);
  const LightBlock& block = operation_.lights;
  ASSERT_EQ(block.lightCount, 2u);
  EXPECT_EQ(block.records[0].position, (Vector4{200, 0, 0, 1}));
  EXPECT_EQ(block.records[0].color, kRed);
  EXPECT_FALSE(block.records[0].shadow);
  EXPECT_TRUE(block.records[1].shadow);
  EXPECT_EQ(block.ambientBottom, kBlue);
}

TEST_F(Lights, TheBestLightThatMayReachTheObjectIsChosen) {
  using Lamps = LightObject&;
  const auto move = [](Lamps lamp, float x) { lamp.node->SetLocalTransform({.position = {x, 0, 0}}); };
  const struct {
    const char* story;
    std::function<void(Lamps red, Lamps blue)> change;
    Color winner;
  } kCases[] = {
      {"nearer", [](Lamps, Lamps) {}, kRed},
      {"a tie", [&](Lamps, Lamps blue) { move(blue, -2); }, kRed},
      {"listed", [&](Lamps, Lamps blue) { object_.lights.PushBack(&blue); }, kBlue},
      {"disabled", [](Lamps red, Lamps) { red.lightFlags &= ~LightEnabled; }, kBlue},
      {"for other kinds", [](Lamps red, Lamps) { red.lightFlags &= ~LightGameObjects; }, kBlue},
      {"excluded", [&](Lamps red, Lamps) { red.excludedObjects.PushBack(&object_); }, kBlue},
      {"marked", [](Lamps red, Lamps) { red.lightFlags |= LightMarked; }, kBlue},
      {"without a node", [](Lamps red, Lamps) { red.BindNode(nullptr); }, kBlue},
      {"unknown attenuation", [](Lamps, Lamps blue) { blue.attenuation = LightAttenuation{1}; }, kBlue},
      {"just in range", [&](Lamps red, Lamps blue) { move(red, 11.01f), move(blue, 11); }, kBlue},
      {"equal weight but nearer",
       [](Lamps red, Lamps blue) {
         red.lightType = LightType::Directional;
         blue.attenuation = LightAttenuation::Constant;
       },
       kBlue},
  };
  // Needed for the marked case; the object has to ask for marked lights to be skipped.
  object_.SetFlag(ObjectSkipMarkedLights, true);
  for (const auto& [story, change, winner] : kCases) {
    // Red is made in a statement of its own before blue, which fixes their order in the scene and
    // thereby the winner of the tie.
    LightObject& red = Lamp(kRed, {2, 0, 0});
    change(red, Lamp(kBlue, {5, 0, 0}));
    ASSERT_EQ(Select().lightCount, 1u) << story;
    EXPECT_EQ(operation_.lights.records[0].color, winner) << story;
    RemoveLights();
  }
  EXPECT_EQ(Select().lightCount, 0u);
}

TEST_F(Lights, PointLightsCrossFadeRoundTheObject) {
  Lamp(kRed, {4, 0, 0}).intensity = 0.5f;
  EXPECT_EQ(Select().records[0].color, kRed * 0.5f);
  Lamp(kBlue, {0, 2, 0});
  // Blue has been chosen, but no time has passed, so red still shows in full.
  EXPECT_EQ(Select().records[0].color, kRed * 0.5f);

  const LightRecord halfway = Select(0.125).records[0];
  // Half of red at intensity 0.5 plus half of blue gives (0.25, 0, 0.5, 0.75). The position does
  // not cut straight across: it points toward the midpoint (2, 1, 0) at the mean distance of 4 and
  // 2, which is 3. Another eighth of a second completes the fade.
  EXPECT_EQ(halfway.color, (Color{0.25f, 0, 0.5f, 0.75f}));
  EXPECT_TRUE(Testing::IsNear(halfway.position.Xyz(), Normalized(Vector3{2, 1, 0}) * 3));
  EXPECT_EQ(Select(0.125).records[0].color, kBlue);
}

// A directional and a point light cannot be blended into one record, so one goes dark before the
// other appears, within the same quarter of a second.
TEST_F(Lights, UnlikeLightsFadeOutAndThenIn) {
  AddLight(LightType::Directional, kRed);
  EXPECT_EQ(Select().records[0].direction, (Vector4{0, 0, 1, 1}));
  Lamp(kBlue, {1, 0, 0}).attenuation = LightAttenuation::Constant;
  Select();

  // Steps of 1/16 second: red falls to a half and then to nothing, and blue is already at 7/8
  // after its first step. The type changes along with the color.
  for (const Color& expected : {kRed * 0.5f, kRed * 0, kBlue * 0.875f, kBlue}) {
    EXPECT_EQ(Select(0.0625).records[0].color, expected);
  }
  EXPECT_EQ(operation_.lights.records[0].type, static_cast<int32_t>(LightType::Point));
}

TEST_F(Lights, AShadowLightMovesToItsOwnSlotAndALightWithoutSuccessorGoesOutAtOnce) {
  LightObject& spot = Lamp(kRed, {1, 0, 0});
  spot.lightFlags |= LightShadow;
  spot.lightType = LightType::Spot;
  spot.spotAngle = 120;
  EXPECT_TRUE(Select().records[0].shadow);
  // A newly chosen shadow light starts in the plain slot and is moved by the next selection,
  // without being counted twice on the way.
  EXPECT_EQ(operation_.lightState[kPlainLightSlot].current.light, &spot);
  EXPECT_EQ(Select().lightCount, 1u);
  EXPECT_EQ(operation_.lightState[kShadowLightSlot].current.light, &spot);

  Lamp(kBlue, {9, 0, 0});
  ASSERT_EQ(Select().lightCount, 2u);
  // The spot now follows the plain light in the block. Its w holds the cosine of half the cone:
  // 120 / 2 = 60 degrees gives 0.5.
  EXPECT_NEAR(operation_.lights.records[1].direction.w, 0.5f, 1e-6f);

  spot.lightFlags &= ~LightEnabled;
  // No time passes here, so the spot is dropped without a fade, and blue stays in the plain slot.
  ASSERT_EQ(Select().lightCount, 1u);
  EXPECT_EQ(operation_.lights.records[0].color, kBlue);
}

TEST_F(Lights, ALightThatLosesItsNodeInMidFadeIsForgotten) {
  LightObject& red = Lamp(kRed, {4, 0, 0});
  Select();
  Lamp(kBlue, {2, 0, 0});
  Select();
  // Red is still the fade's starting point here. Without a node it has no position, so the fade is
  // given up and blue shows in full with no time passed.
  red.BindNode(nullptr);
  EXPECT_EQ(Select().records[0].color, kBlue);
}

}  // namespace
}  // namespace Tresk
