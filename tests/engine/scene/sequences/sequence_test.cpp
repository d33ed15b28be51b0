/*
 * Plays clips on a small stage and checks when tracks are applied, how plays repeat and end, and
 * how nodes, cameras and bones are posed. Play() packs the clip and the stage, builds the stage
 * and starts the sequence; the tests then step time and read the targets. Tracks are applied
 * either by the scene's update or by the engine frame's housekeeping, and a test can run the two
 * separately.
 */
#include "engine/animation/skeleton.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/scene/objects/camera_object.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/sub_level_instance.h"
#include "tests/engine/scene/scene_fixture.h"

namespace Tresk {
namespace {

using namespace Testing;
using Authoring::ClipSource;
using Authoring::ComponentSource;

constexpr uint64_t kLamp = 101;
constexpr uint64_t kEye = 102;
constexpr uint64_t kActor = 103;
constexpr int32_t kEarly = PropertyTrack::kAppliedBySceneUpdate;
constexpr int32_t kLate = PropertyTrack::kAppliedByEngineFrame;

class SequenceTest : public SceneFixture {
 protected:
  void Play(const ClipSource& clip, const SequenceOptions& options = {}) {
    package.Add("clip", clip)
        .Add("material", Authoring::MaterialSource{})
        .Add("skeleton", Authoring::SkeletonSource{{{"hip", -1, At(0, 1, 0)}, {"knee", 0, At(0, 0, 1)}}})
        .Add("mesh", Authoring::MeshSource{.subMeshes = {{Authoring::GeometrySource::Quad(), {"material"}}},
                                           .skeleton = "skeleton"})
        .Add("stage", Authoring::SubLevelSource{.nodes = {{"lamp", -1, At(0, 5, 0)}, {"eye"}, {"actor"}},
                                                .cameras = {{"eye", kEye}},
                                                .lights = {{"lamp", kLamp}},
                                                .gameObjects = {{"actor",
                                                                 kActor,
                                                                 {ComponentSource::Render("mesh"),
                                                                  ComponentSource::SkeletonAnimation("")}}}});
    // Everything must be in the package before this first Resource() call, which loads it once for
    // the whole test. The stage is built before the sequence starts, so the tracks find their
    // targets.
    stage_ = MakePooled<SubLevelInstance>(Pools::scene, scene.get(), Resource("stage"));
    scene->StartSequence(Resource("clip"), options);
  }

  // Moves x from 0 to 4 within one second. Without a target id the name means a scene node; with
  // one it means a bone of that object's skeleton.
  static Authoring::BoneTrackSource Slide(std::string bone, uint64_t targetId = 0) {
    return {.bone = std::move(bone),
            .position = {{0, {0, 0, 0}}, {1, {4, 0, 0}}},
            .targetId = targetId,
            .targetType = targetId != 0 ? BoneTrack::kTargetBone : 0};
  }

  Vector3 PositionOf(const char* node) { return scene->FindNode(node)->GetWorldTransform().position; }

 private:
  PoolPtr<SubLevelInstance> stage_;
};

// A quarter of the way from 10 to 50 the radius is 20, applied by Update(), while the late colour
// waits for the housekeeping. The track for id 999 has no target and must do no harm.
TEST_F(SequenceTest, AnimatesALightEarlyOrLateInTheFrame) {
  Play({.floatTracks = {{"light", "decay_radius", {{0, 10}, {1, 50}}, kLamp, kEarly},
                        {"light", "color", {{0, 9}}, kLamp, kEarly},
                        {"light", "decay_radius", {{0, 9}}, 999, kEarly}},
        .vector4Tracks = {{"light", "color", {{0, {0, 0, 0, 1}}, {1, {1, 0, 0, 1}}}, kLamp, kLate}}});
  const LightObject& lamp = Object<LightObject>(kLamp);
  TestEngine::Tick(0.25);
  scene->Update();
  EXPECT_FLOAT_EQ(lamp.decayRadius, 20);
  EXPECT_EQ(lamp.color, Color::White) << "one float is too little for a colour";

  SceneGlobals::RunFrameHousekeeping();
  EXPECT_EQ(lamp.color, (Color{0.25f, 0, 0, 1}));

  // Without an update, the engine frame advances the sequence itself.
  TestEngine::Tick(0.25);
  SceneGlobals::RunFrameHousekeeping();
  EXPECT_EQ(lamp.color, (Color{0.5f, 0, 0, 1}));
  // The early track is not applied by the engine frame, so the radius keeps its value although
  // time has moved on to 0.5.
  EXPECT_FLOAT_EQ(lamp.decayRadius, 20);
}

TEST_F(SequenceTest, EachPlayStartsAtZeroAndTheLastRestsAtTheEnd) {
  Play({.boneTracks = {Slide("lamp")}}, {.loopCount = 2, .rate = 2});
  // At rate 2 a frame of 0.2 seconds advances 0.4. After 0.8 the second play begins at exactly 0,
  // not at the surplus 0.2, and the last play stops at 1 and stays there.
  for (const float time : {0.4f, 0.8f, 0.0f, 0.4f, 0.8f, 1.0f, 1.0f}) {
    RunFrame(0.2);
    EXPECT_TRUE(IsNear(PositionOf("lamp"), {4 * time, 0, 0}));
    EXPECT_EQ(scene->sequences[0].finished, time == 1);
  }
}

// A relative track adds to the node's own position, so the lamp is at (0, 5, 0) + (1, 0, 0). With
// interpolation off, the eye and its far distance hold their first keys until the next one.
TEST_F(SequenceTest, CamerasCanCutWhileOtherNodesGlide) {
  Play({.boneTracks = {Slide("lamp"), Slide("eye"), Slide("nowhere")},
        .floatTracks = {{"camera", "far_dist", {{0, 10}, {1, 50}}, kEye, kEarly}}},
       {.relative = true});
  scene->interpolateCameraTracks = false;
  RunFrame(0.25);
  EXPECT_TRUE(IsNear(PositionOf("lamp"), {1, 5, 0}));
  EXPECT_TRUE(IsNear(PositionOf("eye"), {}));
  EXPECT_EQ(Object<CameraObject>(kEye).camera.farDist, 10);
}

// The knee's track comes before its parent's. Bone tracks add to the rest pose even without
// `relative`: the hip is at (1, 1, 0), and the knee adds (1, 0, 1) to reach (2, 1, 1).
TEST_F(SequenceTest, PosesBonesInAnyOrderAndLetsGoWhenFinished) {
  Play({.boneTracks = {Slide("knee", kActor), Slide("hip", kActor), Slide("tail", kActor),
                       Slide("hip", kLamp)}},
       {.loopCount = 1, .removeWhenFinished = true});
  RunFrame(0.25);
  Bone& knee = Object<GameObject>(kActor).MeshInstance()->skeleton->bones[1];
  EXPECT_TRUE(IsNear(knee.GetWorldTransform().position, {2, 1, 1}));
  // The hip and knee tracks share one entry. The unknown bone and the lamp, which is a light, add
  // none.
  EXPECT_EQ(scene->sequenceSkeletons.Size(), 1u);

  // Three more frames bring the time to 1, where the sequence removes itself and must release the
  // skeleton too.
  for (int frame = 0; frame < 3; ++frame) RunFrame(0.25);
  EXPECT_TRUE(scene->sequences.Empty());
  EXPECT_TRUE(scene->sequenceSkeletons.Empty());
}

}  // namespace
}  // namespace Tresk
