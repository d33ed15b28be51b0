/*
 * Lets a developer step through models and clips, turn the model and play a list of clips. Update
 * turns input into changes of controls_, passes them to stage_, which owns the figures, and then
 * writes the text anew. Start reads the light settings, so LoadTunables has to come before it.
 * Stop undoes Start, and Update does nothing outside the two.
 */
#include "game/framework/debug/viewer.h"

#include <algorithm>

#include "engine/core/text_format.h"
#include "engine/io/file_manager.h"
#include "engine/io/io_globals.h"
#include "engine/platform/input/input_state.h"
#include "game/framework/data/tunables.h"
#include "game/framework/game.h"
#include "game/framework/view/camera_manager.h"
#include "game/framework/view/game_renderer.h"
#include "game/framework/view/spawn.h"

namespace Key = Tresk::Key;
using Tresk::Quaternion;
using Tresk::Vector3;

namespace {

constexpr int kModels[] = {Asset::kAveran,        Asset::kOru,           Asset::kVek,
                           Asset::kQuolo,         Asset::kAveranCostume, Asset::kPirateSmall,
                           Asset::kPirateBig,     Asset::kSoldierSmall,  Asset::kSoldierBig,
                           Asset::kHenchmanSmall, Asset::kHenchmanBig};

constexpr float kMinSpeed = 0.5f;
constexpr float kMaxSpeed = 2.0f;
constexpr float kSpeedStepPerFrame = 0.02f;

// Radians for each screen that the pointer crosses, per second of frame time.
constexpr float kPitchRate = 60;
constexpr float kYawRate = 120;
constexpr float kMaxPitch = Tresk::Pi / 4;
constexpr float kDistanceRate = 4;
constexpr float kMaxDistance = 50;

/// -1, 0 or 1.
int PressedAxis(Tresk::KeyIndex less, Tresk::KeyIndex more) {
  // Both keys pressed in the same frame cancel out: 1 - 1 = 0.
  return Game::KeyboardAndMouse().IsButtonPressed(more) - Game::KeyboardAndMouse().IsButtonPressed(less);
}

float HeldAxis(Tresk::KeyIndex less, Tresk::KeyIndex more) {
  return static_cast<float>(Game::KeyboardAndMouse().IsButtonHeld(more) -
                            Game::KeyboardAndMouse().IsButtonHeld(less));
}

/// False, with the index unchanged, when the step would leave the list.
bool StepIndex(int& index, int step, int count) {
  if (index + step < 0 || index + step >= count) return false;
  index += step;
  return true;
}

std::vector<std::string> LoadSequenceFile() {
  const auto bytes = Tresk::IOGlobals::Files().LoadFile(CViewer::kSequencePath);
  return bytes ? ParseAnimationSequence(std::string(bytes->begin(), bytes->end()))
               : std::vector<std::string>();
}

}  // namespace

std::vector<std::string> ParseAnimationSequence(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  std::vector<std::string> names;
  for (size_t start = text.find_first_not_of(kSpace); start != text.npos;) {
    // For the last word `end` is npos: substr cuts the excess length, and the next search gives
    // npos too, which ends the loop.
    const size_t end = text.find_first_of(kSpace, start);
    const std::string_view word = text.substr(start, end - start);
    // A name stops at its first dot, so "Wait_01.anm" becomes "wait_01". Without a dot, find gives
    // npos and the whole word stays.
    for (char& c : names.emplace_back(word.substr(0, word.find('.'))))
      c = c == '\\' ? '/' : Tresk::ToLowerAscii(c);
    start = text.find_first_not_of(kSpace, end);
  }
  return names;
}

void CViewer::LoadTunables() {
  lightDirection_ = TunableVector("CellShading_Light1_Direction");
  lightColour_ = TunableColor("CellShading_Light1_Color");
  ambient_ = TunableColor("CellShading_Light_Ambient");
}

void CViewer::Shutdown() {
  CManagerBase::Shutdown();
  // Stop looks at running_ alone, so it still works after the base class has shut down. The flush
  // comes last to take in what Stop despawns.
  Stop();
  FlushDespawnedObjects();
}

void CViewer::Start() {
  if (!IsInitialised() || running_) return;
  // Must precede LoadModel, which reads the model index, the sequence and the speed from here.
  controls_ = {};
  LoadModel();
  CreateLights();
  running_ = true;
}

void CViewer::Stop() {
  if (!running_) return;
  stage_.Clear();
  text_.Clear();
  DespawnAllLights(Game::Scene());
  controls_ = {};
  running_ = false;
}

void CViewer::CreateLights() const {
  DespawnAllLights(Game::Scene());
  SpawnDirectionalLight(Game::Scene(), lightDirection_, lightColour_);
  Game::Renderer().SetViewColour(GameView::Game, ambient_);
}

// Input comes first so that this frame shows it. The model is placed before the root motion is
// added, so a step measured now shows at the next update.
void CViewer::Update() {
  if (!running_) return;
  HandleInput();
  HandleOrbitInput();
  AdvanceSequence();
  PlaceModel();
  AccumulateRootMotion();
  ShowControls();
}

void CViewer::HandleInput() {
  if (Game::KeyboardAndMouse().IsButtonPressed(Key::NumpadStar)) SetSpeed(1);
  // Speed follows held keys, unlike the other rows, which ChangeRow serves once for each press.
  // From 1 to the limit of 2 takes about 50 frames, whatever their length.
  if (controls_.row == Row::Speed)
    SetSpeed(controls_.speed + HeldAxis(Key::Left, Key::Right) * kSpeedStepPerFrame);
  if (const int step = PressedAxis(Key::Left, Key::Right)) ChangeRow(step);

  constexpr int kRows = static_cast<int>(Row::Count);
  // Adding kRows keeps the sum from going negative, as % would keep the sign. Up from Model gives
  // (0 - 1 + 5) % 5 = 4, Sequence.
  controls_.row =
      static_cast<Row>((static_cast<int>(controls_.row) + PressedAxis(Key::Up, Key::Down) + kRows) % kRows);
}

void CViewer::ChangeRow(int step) {
  switch (controls_.row) {
    case Row::Model:
      if (StepIndex(controls_.model, step, std::size(kModels))) LoadModel();
      break;
    case Row::Animation:
      // While a sequence plays it chooses the clips, so the row is locked.
      if (controls_.sequence.empty() && StepIndex(controls_.animation, step, stage_.AnimationCount()))
        PlayAnimation();
      break;
    case Row::RootMotion: controls_.rootMotion = !controls_.rootMotion; break;
    case Row::Sequence: ToggleSequence(); break;
    case Row::Speed:
    case Row::Count: break;
  }
}

void CViewer::HandleOrbitInput() {
  const Tresk::InputState& mouse = Game::KeyboardAndMouse();
  const float dt = Game::FrameTime();
  if (mouse.IsButtonHeld(Key::MouseLeft)) {
    // The frame of the press just records the pointer. Otherwise the model would jump by the
    // distance from where the last drag ended.
    if (!mouse.IsButtonPressed(Key::MouseLeft)) {
      const Tresk::Vector2 turn = (mouse.GetPointer() - controls_.lastPointer) * dt;
      controls_.pitch = std::clamp(controls_.pitch + turn.y * kPitchRate, -kMaxPitch, kMaxPitch);
      controls_.yaw = Tresk::FmodF(controls_.yaw + turn.x * kYawRate, Tresk::TwoPi);
    }
    controls_.lastPointer = mouse.GetPointer();
  }
  // Page up brings the model nearer to the camera, at 4 units a second: from 15 to the limit of 50
  // takes 8.75 seconds.
  const float approach = HeldAxis(Key::PageDown, Key::PageUp) * kDistanceRate * dt;
  controls_.distance = std::clamp(controls_.distance + approach, 0.0f, kMaxDistance);
}

// A running sequence survives the change of model: clip 0 plays once, then AdvanceSequence goes on
// to the next entry.
void CViewer::LoadModel() {
  stage_.LoadModel(kModels[controls_.model]);
  controls_.animation = 0;
  controls_.travelled = {};
  PlayAnimation();
}

void CViewer::PlayAnimation() {
  // A looping clip would not come to its end, and AdvanceSequence would wait for it for ever.
  stage_.PlayAnimation(controls_.animation, /*mayLoop=*/controls_.sequence.empty());
  // The speed belongs to the animation entry, so it has to be set again after a new clip starts.
  stage_.ApplySpeed(controls_.speed);
}

void CViewer::SetSpeed(float speed) {
  controls_.speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
  stage_.ApplySpeed(controls_.speed);
}

void CViewer::ToggleSequence() {
  if (!controls_.sequence.empty()) {
    controls_.sequence.clear();
    // Plays the present clip again, now free to loop.
    return PlayAnimation();
  }
  controls_.sequence = LoadSequenceFile();
  controls_.sequencePosition = 0;
  // A file that is absent or holds no words leaves the sequence off and the present clip
  // undisturbed.
  if (!controls_.sequence.empty()) PlaySequenceEntry();
}

void CViewer::PlaySequenceEntry() {
  const int clip = stage_.FindAnimation(controls_.sequence[controls_.sequencePosition]);
  if (clip == Tresk::kNoIndex) {
    // A name the model lacks ends the whole sequence. The index stays at the clip played before,
    // which PlayAnimation then starts again with looping allowed.
    controls_.sequence.clear();
  } else {
    controls_.animation = clip;
  }
  PlayAnimation();
}

void CViewer::AdvanceSequence() {
  if (controls_.sequence.empty() || !stage_.HasAnimationEnded()) return;
  controls_.sequencePosition = (controls_.sequencePosition + 1) % controls_.sequence.size();
  PlaySequenceEntry();
}

// The stand is built from the camera's axes, so the model keeps its view when the camera turns.
// Lowering it by its middle height puts its middle, not its feet, on the line of sight: with the
// defaults, 15 along column 2 and 0.75 down column 1.
void CViewer::PlaceModel() {
  const Tresk::Matrix34& camera = Game::Camera().CurrentView().transform;
  const Tresk::Transform stand{
      .position = camera.Column(2) * controls_.distance - camera.Column(1) * stage_.MiddleHeight(),
      .rotation = MatrixToQuaternion(camera) * Quaternion::FromAxisAngle(Vector3::UnitX, controls_.pitch) *
                  Quaternion::FromAxisAngle(Vector3::UnitY, controls_.yaw)};
  stage_.Place(Compose(stand, controls_.travelled));
}

// Steps add up across clips, so one clip goes on from where the last one ended. Without a step,
// because the row is off or the clip has no root motion, the model returns to its stand.
void CViewer::AccumulateRootMotion() {
  const Tresk::Transform* step = controls_.rootMotion ? stage_.RootMotion() : nullptr;
  Tresk::Transform& travelled = controls_.travelled;
  travelled = step
                  ? Tresk::Transform{travelled.position + step->position, step->rotation * travelled.rotation}
                  : Tresk::Transform::Neutral;
}

void CViewer::ShowControls() {
  const auto show = [this](Row row, std::string_view label, std::string_view value) {
    text_.AddLine(std::string(label).append(value), row == controls_.row);
  };
  // SetSpeed keeps the value between 0.5 and 2, so the text is four characters, such as "1.50",
  // and its terminator.
  char speed[8];
  Tresk::FormatString(speed, "%.2f", controls_.speed);

  text_.Clear();
  // The lines follow the order of Row, so that the down key moves the highlight down.
  show(Row::Model, "Model: ", AssetTable()[kModels[controls_.model]].name);
  show(Row::Animation, "Animation: ", stage_.GetAnimationName());
  show(Row::Speed, "Speed: ", speed);
  show(Row::RootMotion, "Root motion: ", controls_.rootMotion ? "on" : "off");
  show(Row::Sequence, "Sequence: ", controls_.sequence.empty() ? "off" : "on");
}
