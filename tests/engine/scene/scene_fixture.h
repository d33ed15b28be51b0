#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/objects/scene_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_globals.h"
#include "tests/support/near.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_package.h"

namespace Testing {

inline Tresk::Transform At(float x, float y, float z) { return {.position = {x, y, z}}; }

/// A quarter turn about +y, which takes +x to -z.
inline constexpr Tresk::Quaternion kQuarterTurn{0, 0.70710678f, 0, 0.70710678f};

/// A running engine with one scene. Fill `package`, then ask for its entries with Resource().
class SceneFixture : public testing::Test {
 protected:
  const Tresk::ResourceSlot* Resource(std::string_view name) {
    if (!loaded_) loaded_.emplace(package);
    const Tresk::ResourceSlot* slot = (*loaded_)[name];
    EXPECT_NE(slot, nullptr) << name;
    return slot;
  }

  void RunFrame(double seconds) {
    TestEngine::Tick(seconds);
    scene->Update();
    Tresk::SceneGlobals::RunFrameHousekeeping();
  }

  template <class T>
  T& Object(uint64_t id) {
    return dynamic_cast<T&>(*scene->FindObject(id));
  }

 private:
  TestEngine engine_;
  std::optional<TestPackage> loaded_;

 protected:
  Authoring::PackageWriter package;
  Tresk::PoolPtr<Tresk::Scene> scene = Tresk::SceneGlobals::CreateScene({});
};

}  // namespace Testing
