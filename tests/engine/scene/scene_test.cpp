/*
 * Checks the life of scene objects, from creation by kind or type name through updates, flags and
 * node bindings to deferred deletion, along with components, camera properties and light
 * intensity. Witness objects append their hooks to one shared string, so a single comparison
 * covers both which hooks ran and in what order. DestroyObject() merely queues an object; it is
 * deleted by a frame's housekeeping, by FlushPendingDeletes() or with its owner.
 */
#include <string>

#include "engine/scene/components/gc_render.h"
#include "engine/scene/objects/camera_object.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/sub_level_instance.h"
#include "tests/engine/scene/scene_fixture.h"

namespace Tresk {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Outlives the scene, since the witnesses left at the end of a test still write here while the
// fixture is torn down. That is why SceneTest clears it before each test.
std::string events;

/// Writes the letter of each hook, and its id, into `events`.
class Witness : public GameObject {
 public:
  Witness(const Definition* record, Scene& owningScene, SubLevelInstance* instance)
      : GameObject(record, owningScene, instance) {
    // Wanting updates is not enough: a new object starts with ObjectLogicOff set, and tests clear
    // that flag to have Update() and PostUpdate() called.
    flags |= ObjectCallOnCreate | ObjectCallOnDestroy | ObjectWantsUpdate | ObjectWantsPostUpdate;
  }
  ~Witness() override { Record('~'); }

  void OnCreate() override { Record('C'); }
  void OnDestroy() override { Record('D'); }
  void Update() override { Record('U'); }
  void PostUpdate() override { Record('P'); }

 private:
  void Record(char hook) { events += hook + std::to_string(id); }
};

class SceneTest : public SceneFixture {
 protected:
  SceneTest() {
    events.clear();
    scene->SetObjectCreator(ObjectKind::GameObject, "witness", &CreateSceneObject<Witness>);
  }
  SceneObject* AddWitness() { return scene->CreateObjectOfKind(ObjectKind::GameObject, "witness"); }
};

// Objects run in the order they were switched on, 2 before 0, and switching 2 on twice does not
// run it twice. In the second update, 2 is off and 0 has given up Update() alone, which leaves the
// final P0.
TEST_F(SceneTest, UpdatesOnlyObjectsWhoseLogicIsOn) {
  SceneObject* objects[] = {AddWitness(), AddWitness(), AddWitness()};
  objects[2]->SetFlag(ObjectLogicOff, false);
  objects[2]->SetFlag(ObjectLogicOff, false);
  objects[0]->SetFlag(ObjectLogicOff, false);
  scene->Update();
  objects[2]->SetFlag(ObjectLogicOff, true);
  objects[0]->SetFlag(ObjectWantsUpdate, false);
  scene->Update();
  EXPECT_EQ(events, "U2U0P2P0P0");
}

TEST_F(SceneTest, DestroyedObjectsWaitForTheEngineFrameAndStayOutOfEveryArray) {
  SceneObject* objects[] = {AddWitness(), AddWitness(), AddWitness()};
  for (SceneObject* object : objects) {
    object->SetFlag(ObjectRendered, true);
    object->SetFlag(ObjectLogicOff, false);
  }
  // Object 0 is queued twice but must be deleted once.
  for (SceneObject* object : {objects[0], objects[1], objects[0], objects[2]}) scene->DestroyObject(object);
  // Flag changes on a queued object must not put it back into an array. Its logic is on when
  // RunFrame() updates the scene, yet no U or P is recorded.
  objects[0]->SetFlag(ObjectRendered, true);
  objects[0]->SetFlag(ObjectLogicOff, false);
  EXPECT_TRUE(scene->renderGameObjects.Empty());
  EXPECT_EQ(scene->FindObject(0), objects[0]);

  RunFrame(0.1);
  EXPECT_EQ(events, "~0~2~1");
  EXPECT_EQ(scene->FindObject(0), nullptr);
}

// `old` joined the notRendered array a frame before `fresh` did. If it still relied on its
// position from that time, marking it as rendered could take `fresh` out instead.
TEST_F(SceneTest, AnIndexFromAnEarlierFrameRemovesNobodyElse) {
  SceneObject* old = AddWitness();
  RunFrame(0.1);
  SceneObject* fresh = AddWitness();
  old->SetFlag(ObjectRendered, true);
  EXPECT_THAT(scene->notRendered, ElementsAre(fresh));
  EXPECT_THAT(scene->renderGameObjects, ElementsAre(old));
}

TEST_F(SceneTest, ANameOrIdStaysWithItsFirstHolder) {
  SceneNode* node = scene->CreateNode("twin");
  // Destroying the second holder of a name must not remove the lookup entry of the first. The same
  // is checked for ids below, where the flush is needed for the light to be really deleted.
  scene->DestroyNode(scene->CreateNode("twin"));
  EXPECT_EQ(scene->FindNode("twin"), node);

  LightObjectDefinition definition;
  definition.id = 77;
  SceneObject* light = scene->CreateObjectOfKind(ObjectKind::Light, {}, &definition);
  scene->DestroyObject(scene->CreateObjectOfKind(ObjectKind::Light, {}, &definition));
  scene->FlushPendingDeletes();
  EXPECT_EQ(scene->FindObject(77), light);
  EXPECT_EQ(scene->FindLight(77), light);
}

TEST_F(SceneTest, DestroyingANodeUnbindsEveryObjectOnIt) {
  SceneNode* node = scene->CreateNode("shared");
  SceneObject* objects[] = {AddWitness(), AddWitness(), AddWitness()};
  for (SceneObject* object : objects) object->BindNode(node);
  scene->DestroyObject(objects[1]);
  scene->FlushPendingDeletes();
  // Without a flush, this object still exists and is still bound when the node goes, so its
  // pointer has to be cleared as well.
  scene->DestroyObject(objects[2]);
  scene->DestroyNode(node);
  EXPECT_EQ(objects[0]->node, nullptr);
  EXPECT_EQ(objects[2]->node, nullptr);
}

TEST_F(SceneTest, AnUnknownTypeFallsBackToWhateverNowMakesTheDefault) {
  package.Add("model", Authoring::GoModelSource{.typeName = "unknown"});
  SceneNode* node = scene->CreateNode("place");
  EXPECT_EQ(dynamic_cast<Witness*>(scene->CreateGameObject(Resource("model"), nullptr, {})), nullptr);

  // Replacing the creator of the default type also changes what unknown types turn into. The
  // events show id 1, because the first object took id 0 and, not being a Witness, recorded
  // nothing.
  scene->SetObjectCreator(ObjectKind::GameObject, "tresk_game_object", &CreateSceneObject<Witness>);
  GameObject* object = scene->CreateGameObject(Resource("model"), nullptr, "place");
  EXPECT_EQ(object->node, node);
  EXPECT_EQ(node->owner, object);
  EXPECT_EQ(object->definition, nullptr);
  const size_t sceneCount = SceneGlobals::Scenes().size();
  scene.reset();
  EXPECT_EQ(events, "C1D1~1");
  EXPECT_EQ(SceneGlobals::Scenes().size(), sceneCount - 1);
}

TEST_F(SceneTest, ASubLevelTellsAllItsObjectsBeforeItDeletesAny) {
  package.Add("pair", Authoring::SubLevelSource{.gameObjects = {{.id = 1, .typeName = "witness"},
                                                                {.id = 2, .typeName = "witness"}}});
  { const SubLevelInstance instance(scene.get(), Resource("pair")); }
  // The instance dies at the closing brace and deletes its objects at once, with no frame in
  // between. Both D hooks come first, so in OnDestroy() an object can still reach its siblings.
  EXPECT_EQ(events, "C1C2D1D2~1~2");
}

// The source lists them in another order. The audio entry is switched off by its `false` and gets
// no component, while the unknown gc_game becomes a Custom one that keeps its type name and
// properties.
TEST_F(SceneTest, ComponentsAreMadeRenderFirstAndCustomLast) {
  package.Add("model", Authoring::GoModelSource{{
                           {"gc_game", {Authoring::Property::Float("speed", 3)}},
                           {"tresk_gc_audio", {}, false},
                           {"tresk_gc_physic"},
                           {"tresk_gc_render"},
                       }});
  GameObject& object = *scene->CreateGameObject(Resource("model"), nullptr, {});
  std::vector<ComponentType> types;
  for (GameComponent* component : object.components) types.push_back(component->type);
  ASSERT_THAT(types, ElementsAre(ComponentType::Render, ComponentType::Physic, ComponentType::Custom));
  EXPECT_EQ(object.components[2]->typeName.Text(), "gc_game");
  EXPECT_EQ(object.components[2]->properties[0].Get<float>(), 3);

  scene->DestroyComponent(object.render);
  EXPECT_EQ(object.render, nullptr);
  EXPECT_TRUE(scene->components[ComponentType::Render].Empty());
}

TEST_F(SceneTest, ACameraPropertyDirtiesTheProjectionOnlyWhenItChanges) {
  auto& object = static_cast<CameraObject&>(*scene->CreateObjectOfKind(ObjectKind::Camera));
  object.camera.aspect = 2;
  // Building the matrix clears the dirty flag, so what the checks below see comes from the
  // property writes.
  object.camera.GetProjectionMatrix();
  // Set() reports whether the camera knows the property, not whether the value changed: this write
  // returns true and still leaves the projection clean.
  EXPECT_TRUE(object.Set(InternedString("far_dist"), 50.0f));
  EXPECT_FALSE(object.Set(InternedString("color"), 1.0f));
  EXPECT_FALSE(object.camera.dirty);

  PropertyList list;
  // The horizontal angle is converted with the aspect of 2: tan(fovX / 2) = 1.5 gives tan(fovY /
  // 2) = 1.5 / 2 = 0.75.
  list.Add("fov_x", PropertyType::F32).Set(2 * std::atan(1.5f));
  object.SetProperties(list);
  EXPECT_TRUE(object.camera.dirty);
  EXPECT_NEAR(std::tan(object.camera.fovY / 2), 0.75f, 1e-5);
}

TEST_F(SceneTest, ALightsIntensityIsClamped) {
  // NaN fails every ordered comparison, so a clamp has to be written with care to turn it into 0.
  for (const auto& [stored, expected] : {std::pair{2.5f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}, {0.5f, 0.5f}}) {
    LightObjectDefinition definition;
    definition.intensity = stored;
    SceneObject* light = scene->CreateObjectOfKind(ObjectKind::Light, {}, &definition);
    EXPECT_EQ(static_cast<LightObject*>(light)->intensity, expected);
  }
}

}  // namespace
}  // namespace Tresk
