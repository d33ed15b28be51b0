/*
 * Starts an engine and sets up a scene, a view and one pass, which DrawFrame submits anew for each
 * frame. A test fills `package`, and Load builds it and loads the result. Find and Spawn look only
 * in what was loaded, so they come after Load. Shows turns scene points into pixels with the same
 * half extents that the camera gets.
 */
#include "tests/support/render_stage.h"

#include <algorithm>

#include "authoring/effect/effect_compiler.h"
#include "authoring/effect/shader_source.h"
#include "engine/engine_frame.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/visibility/visibility_grid.h"
#include "engine/scene/scene_globals.h"
#include "game/framework/view/game_renderer.h"
#include "host/system/fatal_error.h"
#include "tests/support/paths.h"
#include "tests/support/virtual_display.h"

namespace Testing {

using namespace Tresk;

namespace {

constexpr uint32_t kDrawnLayers = 6;

// The ratio is 16:9, like that of the default 320x180 picture, where one unit is thus 20 pixels
// both ways.
constexpr Vector2 kHalfView{8, 4.5f};

Camera FlatCamera() {
  Camera camera;
  camera.orthographic = true;
  camera.nearDist = 1;
  camera.farDist = 100;
  camera.right = kHalfView.x;
  camera.left = -kHalfView.x;
  camera.top = kHalfView.y;
  camera.bottom = -kHalfView.y;
  return camera;
}

}  // namespace

Authoring::ShaderSource SampleShader(std::string_view name) {
  const std::string path = SourcePath("sample/shaders/" + std::string(name) + ".glsl");
  return Authoring::MakeShaderSource(Authoring::CompileEffectFile(path));
}

RenderStage::RenderStage(Host::Backend backend, Pass pass, Host::Size size) {
  // The engine comes first, since the pipeline is made in one of its pools. The model shader is
  // already compiled by then, as a member initialiser.
  StartEngine(backend, size);
  package.Add(kModelShader, modelShader_);
  package.Add(kWhiteTexture, Authoring::TextureSource::Solid(1, 1, Color::White));

  scene = SceneGlobals::CreateScene({});
  scene->visibility->enabled = false;
  pipeline = MakePooled<RenderPipeline>(Pools::graphic);
  view = &pipeline->AddRenderView("view", *scene, FlatCamera());
  view->SetTransform(ToMatrix34({.position = {0, 0, 10}}));
  view->ambientTop = view->ambientBottom = Color::White;
  pipeline->AddRenderQueue("queue");
  OpenPass();
  if (pass == Pass::Closed) ClosePass();
}

// Resets global switches that would otherwise carry over into the next test of the process. The
// members go afterwards, in reverse order: `engine` is declared first and so destroyed last, once
// the scene and the pipeline are released, which its leak check relies on.
RenderStage::~RenderStage() {
  Host::UseOffscreenDisplay(false);
  GraphicGlobals::objectLightLists = false;
}

void RenderStage::StartEngine(Host::Backend backend, Host::Size size) {
  EngineParams params = HeadlessParams();
  params.backend = backend;
  params.systemPackage = "system.rcb";
  params.windowedWidth = size.width;
  params.windowedHeight = size.height;
  params.vsync = false;
  params.windowTitle = "Stage";
  params.commonPool = params.graphicPool = params.scenePool = {4 * kMegabyte, 4 * kMegabyte};

  // The file must lie in the data folder before Start, whose parameters name it.
  engine.Data().Write(params.systemPackage,
                      Authoring::PackageWriter().Add("shader/system_sprite", SampleShader("sprite")).Build());
  // Draws off screen unless a virtual display is running; this too is settled before the engine
  // starts.
  Host::UseOffscreenDisplay(!VirtualDisplay::IsRunning());
  if (!engine.Start(params)) Host::FatalError("The stage's engine did not start.");
}

// Refers to the queue and the view by the names under which the constructor added them, so both
// must exist by now. The quad list comes after the layers and therefore covers them. What a test
// adds to an open pass follows the quad list.
void RenderStage::OpenPass() {
  pipeline->AddPass(kPass);
  pipeline->AddSetColorBuffer();
  pipeline->AddSetDepthStencilBuffer();
  pipeline->AddBegin();
  pipeline->AddSetViewport({});
  pipeline->AddSetRenderQueue("queue");
  pipeline->AddSetRenderView("view");
  pipeline->AddPrepareRenderView();
  pipeline->AddComputeVisibility();
  pipeline->AddClearBuffers(kBackground, true, 1);
  // The game's own draws, so that what the tests see is what the game's views draw.
  for (uint32_t layer = 0; layer < kDrawnLayers; ++layer) AddLayerDraws(*pipeline, layer);
  quads = &pipeline->AddDrawQuadList();
}

// The constructor calls this for a closed stage; with Pass::Open the test does, after its own
// commands and before it draws.
void RenderStage::ClosePass() {
  pipeline->AddEnd();
  pipeline->PreparePass();
}

Authoring::MaterialSource RenderStage::Material(const std::string& technique, const Color& color,
                                                Authoring::Properties properties) const {
  using Authoring::Property;
  properties.push_back(Property::Color("g_material_color", color));
  // The white texture steps in only when the caller brought no map of its own. CompleteProperties
  // runs last, on a list that already holds the colour and a map.
  if (std::ranges::count(properties, "diffuse_map", &Property::name) == 0) {
    properties.push_back(Property::Texture("diffuse_map", kWhiteTexture));
  }
  return {.shader = kModelShader,
          .techniques = {technique},
          .properties = Authoring::CompleteProperties(modelShader_, std::move(properties))};
}

void RenderStage::AddModel(const std::string& name, const Authoring::MeshSource& mesh) {
  package.Add(name + "/mesh", mesh);
  package.Add(name, Authoring::GoModelSource{{Authoring::ComponentSource::Render(name + "/mesh")}});
}

void RenderStage::AddSquare(const std::string& name, const Authoring::MaterialSource& material, float side) {
  package.Add(name + "/material", material);
  // For the name "box" the package gains "box/material", "box/mesh" and "box".
  AddModel(name, {.subMeshes = {{Authoring::GeometrySource::Quad(side, side), {name + "/material"}}}});
}

void RenderStage::Load() {
  // Comparing with an empty list, rather than testing for emptiness, prints the problems when the
  // check fails.
  EXPECT_EQ(package.Problems(), std::vector<std::string>{});
  engine.Data().Write("stage.rcb", package.Build());
  packageId_ = ResourceManager::Instance().LoadPackageSync("stage.rcb");
  EXPECT_NE(packageId_, kNoPackage);
}

// An unknown name fails the test but does not stop it: the caller still gets null.
const ResourceSlot* RenderStage::Find(std::string_view name) const {
  const ResourceSlot* slot = ResourceManager::Instance().FindResource(packageId_, name);
  EXPECT_NE(slot, nullptr) << name;
  return slot;
}

SceneNode* RenderStage::AddNode(const Transform& placement) {
  // The counter keeps names apart: "node 0", "node 1" and so on, shared by models and lights.
  SceneNode* node = scene->CreateNode("node " + std::to_string(nodeCount_++), &placement);
  node->AttachTo(scene->root.get());
  return node;
}

GameObject& RenderStage::Spawn(std::string_view model, const Transform& placement) {
  // The new node is passed on by its name, not by pointer.
  GameObject& object = *scene->CreateGameObject(Find(model), nullptr, AddNode(placement)->name.Text());
  object.SetFlag(ObjectRendered, true);
  return object;
}

LightObject& RenderStage::AddLight(LightType type, const Color& color, const Transform& placement) {
  auto& light = static_cast<LightObject&>(*scene->CreateObjectOfKind(ObjectKind::Light));
  light.BindNode(AddNode(placement));
  light.lightType = type;
  light.color = color;
  return light;
}

// The pass goes to the pipeline before the pipeline goes to the engine, and both are submitted
// again for each frame.
void RenderStage::DrawFrame() {
  pipeline->SubmitPass(kPass);
  GraphicGlobals::SubmitPipeline(*pipeline);
  ++GraphicGlobals::device->frameCounter;
  EngineFrame();
}

Picture RenderStage::Capture() {
  DrawFrame();
  return Picture::Capture();
}

testing::AssertionResult RenderStage::Shows(const Picture& picture, const Vector2& point,
                                            const Color& color) {
  // Maps the view to 0..1, with y turned over because rows count from the top. The point (4, 2.25)
  // gives 0.75 and 0.25, which is pixel (240, 45) of 320x180. A point on the right or bottom edge
  // falls just outside the picture and fails.
  const float x = (1 + point.x / kHalfView.x) / 2;
  const float y = (1 - point.y / kHalfView.y) / 2;
  return picture.Shows(static_cast<int>(x * picture.Width()), static_cast<int>(y * picture.Height()), color);
}

Host::HeadlessGpu& RenderStage::Recorder() {
  // On any other backend the cast throws std::bad_cast.
  return dynamic_cast<Host::HeadlessGpu&>(*GraphicGlobals::device->gpu);
}

}  // namespace Testing
