/*
 * Gives animation tests a small package, a scene and one figure to pose. A test or a derived
 * constructor first adds its clips, then calls Spawn or SpawnModel, which builds the package and
 * makes the figure from it. After that Play puts clips on a layer, Frame advances time and the
 * scene by one frame, and the short accessors read the resulting pose. Clips added after spawning
 * do not reach the loaded package.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "authoring/package/package_writer.h"
#include "engine/animation/gc_animation_skeleton.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_desc.h"
#include "engine/scene/scene_globals.h"
#include "tests/support/near.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_package.h"

namespace Testing {

inline Tresk::Quaternion Yaw(float degrees) {
  return Tresk::Quaternion::FromAxisAngle(Tresk::Vector3::UnitY, degrees * Tresk::DegToRad);
}

inline float YawOf(const Tresk::Quaternion& rotation) {
  // Measured from z towards x, so it gives back the angle passed to Yaw, within half a turn either
  // way.
  const Tresk::Vector3 forward = Rotate(rotation, Tresk::Vector3::UnitZ);
  return Tresk::Atan2F(forward.x, forward.z) * Tresk::RadToDeg;
}

/// A figure of two bones, "hip" at (0, 1, 0) and "arm" one unit along x from it. A test adds its clips to
/// `package` and then spawns it.
class AnimationFixture : public testing::Test {
 protected:
  // The derived constructor runs after this one and can still add to the package, because nothing
  // is built until SpawnModel. The arm's last number, 3, scales the positions that clips give it.
  AnimationFixture() {
    using namespace Authoring;
    package.Add("skeleton", SkeletonSource{{{"hip", -1, {{0, 1, 0}}}, {"arm", 0, {{1, 0, 0}}, 3}}});
    package.Add("material", MaterialSource{.properties = {Property::Float("glow", 0),
                                                          Property::Color("tint", {9, 9, 9, 9})}});
    package.Add("mesh",
                MeshSource{.subMeshes = {{GeometrySource::Quad(1, 1, {.influenceCount = 1}), {"material"}}},
                           .skeleton = "skeleton"});
  }

  /// A clip that holds one bone at an offset from its bind pose.
  void AddStill(const std::string& name, const std::string& bone, const Tresk::Vector3& offset,
                float yaw = 0) {
    package.Add(name, Authoring::ClipSource{.boneTracks = {{bone, {{0, offset}}, {{0, Yaw(yaw)}}}}});
  }

  /// A clip whose root goes 2 units along z.
  void AddWalk(const std::string& name, float duration = 1) {
    // The motion is on the root track and not on a bone, so it moves the figure's node. Speed is
    // even: a quarter of the way through, z is 0.5.
    const Authoring::BoneTrackSource root{.position = {{0, {}}, {duration, {0, 0, 2}}}};
    package.Add(name, Authoring::ClipSource{.duration = duration, .rootTrack = root});
  }

  void SpawnModel(const Authoring::GoModelSource& model) {
    package.Add("model", model);
    // The model has to be in the package by now, along with whatever it names. ASSERT_TRUE returns
    // from the function on failure, so it can only stand in one that returns void, not in a
    // constructor.
    ASSERT_TRUE(loaded.Load(package.Build()));
    scene = Tresk::SceneGlobals::CreateScene({});
    node = scene->CreateNode("figure");
    object = scene->CreateGameObject(loaded["model"], nullptr, "figure");
    object->SetFlag(Tresk::ObjectLogicOff, false);
  }

  void Spawn(const Authoring::AnimationSystemSource& system = {}) {
    using Authoring::ComponentSource;
    package.Add("moves", system);
    SpawnModel({{ComponentSource::Render("mesh"), ComponentSource::SkeletonAnimation("moves")}});
    controller = object->skeleton->controller.get();
    // Added behind any layers that the system itself stores, so with such a system `layer` is not
    // layers[0].
    layer = controller->AddLayerAutoName();
  }

  Tresk::AnimationEntry& Play(const std::string& clip, float weight = 1,
                              Tresk::AnimationLayer* on = nullptr) {
    // Entries stay in the order of the calls, and a later one is blended over the earlier ones, so
    // tests depend on that order.
    Tresk::AnimationEntry& entry = *(on ? on : layer)->AddEntryAutoName(loaded[clip]);
    entry.weight = weight;
    return entry;
  }

  /// What the main loop does for scenes.
  void Frame(double seconds = 0.125) {
    // Time moves before the update, so a single Frame(0.25) shows the pose at 0.25 seconds. The
    // default step, an eighth, is exact in binary and adds up without rounding.
    TestEngine::Tick(seconds);
    scene->Update();
    ++Tresk::GraphicGlobals::device->frameCounter;
    Tresk::SceneGlobals::RunFrameHousekeeping();
  }

  // Reached through the mesh instance, so it needs a model with a render component, as Spawn
  // makes.
  Tresk::Skeleton& Figure() const { return *object->MeshInstance()->skeleton; }
  Tresk::Bone& Hip() const { return Figure().bones[0]; }
  Tresk::Bone& Arm() const { return Figure().bones[1]; }
  Tresk::Vector3 Place() const { return node->GetWorldTransform().position; }

  // Members are destroyed in reverse order, so the engine outlives the package and the scene made
  // with it. The raw pointers below own nothing and are null until the figure is spawned.
  TestEngine engine;
  Authoring::PackageWriter package;
  TestPackage loaded;
  Tresk::PoolPtr<Tresk::Scene> scene;
  Tresk::SceneNode* node = nullptr;
  Tresk::GameObject* object = nullptr;
  Tresk::AnimationController* controller = nullptr;
  Tresk::AnimationLayer* layer = nullptr;
};

}  // namespace Testing
