#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"
#include "game/base/manager_base.h"
#include "game/framework/debug/debug_text.h"
#include "game/framework/debug/viewer_stage.h"

/// The clip names of a sequence file: its words, in lower case, with forward slashes and without extensions.
std::vector<std::string> ParseAnimationSequence(std::string_view text);

/// Shows the characters and their clips to developers: the flow's Viewer state. Up and down choose a row of
/// controls and left and right change it; the mouse turns the model, and the page keys move it.
class CViewer : public CManagerBase {
 public:
  static constexpr const char* kSequencePath = "Test_Animation_Sequence.txt";

  CViewer() : CManagerBase(UpdatePriority::Logic) {}

  void LoadTunables();
  void Update() override;
  void Shutdown() override;

  /// The characters' packages must be loaded.
  void Start();
  void Stop();

  const ViewerStage& Stage() const { return stage_; }

 private:
  enum class Row { Model, Animation, Speed, RootMotion, Sequence, Count };

  /// All that a visit starts afresh.
  struct Controls {
    Row row = Row::Model;
    int model = 0;
    int animation = 0;
    float speed = 1;
    bool rootMotion = false;
    /// Where root motion has carried the model.
    Tresk::Transform travelled;
    /// Empty unless a sequence is played.
    std::vector<std::string> sequence;
    size_t sequencePosition = 0;

    float pitch = 0;
    float yaw = 0;
    Tresk::Vector2 lastPointer;
    /// From the world's origin towards the camera.
    float distance = 15;
  };

  void HandleInput();
  void ChangeRow(int step);
  void HandleOrbitInput();
  void LoadModel();
  void PlayAnimation();
  void SetSpeed(float speed);
  void ToggleSequence();
  void PlaySequenceEntry();
  void AdvanceSequence();
  void PlaceModel();
  void AccumulateRootMotion();
  void CreateLights() const;
  void ShowControls();

  bool running_ = false;
  Controls controls_;
  ViewerStage stage_;
  DebugText text_;

  Tresk::Vector3 lightDirection_;
  Tresk::Color lightColour_;
  Tresk::Color ambient_;
};
