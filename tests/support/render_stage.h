#pragma once

#include <string>
#include <string_view>

#include "authoring/package/package_writer.h"
#include "engine/graphics/pipeline/quad_list.h"
#include "engine/graphics/pipeline/render_pipeline.h"
#include "engine/graphics/pipeline/render_view.h"
#include "engine/resource/resource_manager.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/scene.h"
#include "host/gpu/headless_gpu.h"
#include "tests/support/picture.h"
#include "tests/support/test_engine.h"

namespace Testing {

/// Compiles sample/shaders/<name>.glsl.
Authoring::ShaderSource SampleShader(std::string_view name);

/// A running engine that draws one scene, for real (off screen) or headless. Add to `package`, Load it, Spawn
/// its models and draw. The camera stands at (0, 0, 10), looks down -z and sees x from -8 to 8 and y from
/// -4.5 to 4.5 without perspective; the ambient light is white. Its six layers are drawn as the game's views
/// draw theirs.
class RenderStage {
 public:
  static constexpr Host::Size kSize{320, 180};
  static constexpr Tresk::Color kBackground{0.2f, 0.4f, 0.6f, 1};
  /// The names of what `package` starts with.
  static constexpr const char* kModelShader = "shader/model";
  static constexpr const char* kWhiteTexture = "texture/white";
  static constexpr const char* kPass = "stage";

  /// With Pass::Open the stage's pass still takes commands; ClosePass ends it.
  enum class Pass { Closed, Open };

  explicit RenderStage(Host::Backend backend, Pass pass = Pass::Closed, Host::Size size = kSize);
  ~RenderStage();
  void ClosePass();

  /// A material of the model shader. What `properties` leaves out has its neutral value.
  Authoring::MaterialSource Material(const std::string& technique, const Tresk::Color& color,
                                     Authoring::Properties properties = {}) const;
  /// Adds the mesh as "<name>/mesh" and a model of it as `name`.
  void AddModel(const std::string& name, const Authoring::MeshSource& mesh);
  /// Adds a model that is a square facing the camera, and its material as "<name>/material".
  void AddSquare(const std::string& name, const Authoring::MaterialSource& material, float side = 2);
  void Load();
  const Tresk::ResourceSlot* Find(std::string_view name) const;

  Tresk::GameObject& Spawn(std::string_view model, const Tresk::Transform& placement = {});
  /// It has no shadow flag, so the view's own light set leaves it out.
  Tresk::LightObject& AddLight(Tresk::LightType type, const Tresk::Color& color,
                               const Tresk::Transform& placement = {});

  /// Submits the stage's pass and runs an engine frame.
  void DrawFrame();
  /// Draws a frame and reads it back.
  Picture Capture();
  /// For EXPECT_TRUE: the picture has that colour where the unmoved camera sees the point.
  static testing::AssertionResult Shows(const Picture& picture, const Tresk::Vector2& point,
                                        const Tresk::Color& color);
  /// Only on a headless stage.
  static Host::HeadlessGpu& Recorder();

  TestEngine engine{TestEngine::kNotStarted};
  Authoring::PackageWriter package;
  Tresk::PoolPtr<Tresk::Scene> scene;
  Tresk::PoolPtr<Tresk::RenderPipeline> pipeline;
  Tresk::RenderView* view = nullptr;
  Tresk::RCCmdDrawQuadList* quads = nullptr;  ///< Drawn over the scene.

 private:
  void StartEngine(Host::Backend backend, Host::Size size);
  void OpenPass();
  Tresk::SceneNode* AddNode(const Tresk::Transform& placement);

  Authoring::ShaderSource modelShader_ = SampleShader("model");
  Tresk::PackageId packageId_ = Tresk::kNoPackage;
  int nodeCount_ = 0;
};

}  // namespace Testing
