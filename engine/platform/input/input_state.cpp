/*
 * Derives uniform key and stick state from the raw values of one device. UpdateAnalog brings key
 * values and sticks to a common range, then UpdateKeys lets sticks and direction keys drive each
 * other, produces repeat pulses and compares the result with the previous poll. Key values, held
 * times and the previous key set survive from poll to poll, while BeginFrame clears the raw state.
 * The configuration decides which keys are digital and how many keys, sticks and motors take part.
 */
#include "engine/platform/input/input_state.h"

#include <algorithm>

#include "engine/core/math/scalar.h"

namespace Tresk {
namespace {

constexpr float kNegligible = 0.01f;
constexpr float kDirectionThreshold = 0.3f;
constexpr float kTan30 = 0.577f;
constexpr float kTan60 = 1.732f;

// The rest of the range is stretched so that the value starts from 0 at the edge of the dead zone
// instead of jumping. With a dead zone of 2 and a maximum of 10, a raw 6 gives 0.5, 1 gives 0 and
// -12 gives -1.
float NormalizeAxis(float raw, float deadZone, float max) {
  const float value = std::clamp(raw, -max, max);
  if (value > deadZone) return (value - deadZone) / (max - deadZone);
  if (value < -deadZone) return (value + deadZone) / (max - deadZone);
  return 0.0f;
}

Vector2 LimitToUnitLength(const Vector2& v) {
  const float lengthSquared = LengthSquared(v);
  return lengthSquared > 1.0f ? v / SqrtF(lengthSquared) : v;
}

/// The axes along which a stick counts as pushed; both for a diagonal.
struct PushedAxes {
  bool x = false;
  bool y = false;
};

PushedAxes AxesOf(const Vector2& position) {
  const PushedAxes beyondThreshold{AbsF(position.x) > kDirectionThreshold,
                                   AbsF(position.y) > kDirectionThreshold};
  // Past this line both components exceed the threshold, so the division below cannot be by zero.
  if (!beyondThreshold.x || !beyondThreshold.y) return beyondThreshold;
  const float slope = AbsF(position.y / position.x);
  // Between about 30 and 60 degrees both axes count. (0.6, 0.6) has slope 1 and is a diagonal;
  // (0.8, 0.35) has slope 0.44 and pushes x alone. The two ranges overlap, so at least one axis is
  // chosen.
  return {slope < kTan60, slope >= kTan30};
}

}  // namespace

KeyIndex InputState::MapKey(KeyIndex key) const {
  if (!keyMapping) return key;
  return key < keyMapping->keys.size() ? keyMapping->keys[key] : kNoKeyIndex;
}

bool InputState::IsIn(const KeySet& set, KeyIndex key, bool useMapping) const {
  if (useMapping) key = MapKey(key);
  // The range check also catches kNoKeyIndex, so an action without a key reads as not held.
  return key < kMaxKeys && set[key];
}

Vector2 InputState::GetPointer() const {
  return pointerTransform ? pointerTransform->offset + pointerTransform->scale * pointer : pointer;
}

// The keys are looked up now and stored, so a change of the mapping takes effect at the next call.
// Without a mapping, stick 0 is tied to the pad's own direction buttons, which have the same
// indices as the direction actions.
void InputState::UpdatePadMapping() {
  const size_t index = keyMapping ? keyMapping->moveStick : 0;
  if (index >= kMaxSticks) return;
  stickKeys[index] = {.left = MapKey(PadKey::Left),
                      .right = MapKey(PadKey::Right),
                      .up = MapKey(PadKey::Up),
                      .down = MapKey(PadKey::Down),
                      .enabled = true};
}

void InputState::Reset() {
  ResetConfiguration();
  ClearInputs();
  motorLevel.fill(-1.0f);
  connected = justConnected = justDisconnected = false;
}

void InputState::ClearInputs() {
  BeginFrame();
  // With `previous` gone too, a key still held at the next poll counts as a fresh press.
  previous = changed = pressed = released = repeat = {};
  keyValue = heldTime = nextRepeat_ = {};
  repeatStage_ = {};
}

void InputState::BeginFrame() {
  down = {};
  stick = {};
  pointer = {};
  mouseDelta = {};
}

void InputState::UpdateAnalog(float seconds) {
  for (size_t key = 0; key < keyCount; ++key) UpdateKeyValue(key, seconds);
  for (size_t index = 0; index < stickCount; ++index) NormalizeStick(index);
}

void InputState::UpdateKeyValue(size_t key, float seconds) {
  float& value = keyValue[key];
  if (digitalKeys[key]) {
    // A digital key ramps towards its end value. At the default rates a key held for 0.25 seconds
    // reaches 0.25, and after its release falls back to 0 within 0.025 seconds.
    value =
        down[key] ? std::min(value + riseRate * seconds, 1.0f) : std::max(value - fallRate * seconds, 0.0f);
    return;
  }
  // The normalized value replaces the raw one, so the device has to write the raw value anew
  // before each call. `keyMax` must differ from `keyMin`, the divisor being their difference.
  value = (std::clamp(value, keyMin[key], keyMax[key]) - keyMin[key]) / (keyMax[key] - keyMin[key]);
  if (value >= keyThreshold[key]) down.set(key);
}

void InputState::NormalizeStick(size_t index) {
  const float x = NormalizeAxis(stick[index].x, stickDeadZone[index], stickMax[index]);
  const float y = NormalizeAxis(stick[index].y, stickDeadZone[index], stickMax[index]);
  // The general inversion and the stick's own cancel out when both are set.
  stick[index] =
      LimitToUnitLength({invertX != invertStickX[index] ? -x : x, invertY != invertStickY[index] ? -y : y});
}

// Coupling comes first because it changes `down`, on which repeats and edges depend. `previous` is
// replaced last, once the edges have been taken from it.
void InputState::UpdateKeys(float seconds) {
  for (size_t index = 0; index < kMaxSticks; ++index) {
    if (stickKeys[index].enabled) CoupleStickAndKeys(stick[index], stickKeys[index]);
  }
  for (size_t key = 0; key < kMaxKeys; ++key) repeat[key] = AdvanceRepeat(key, seconds);
  changed = down ^ previous;
  pressed = down & changed;
  released = previous & changed;
  previous = down;
}

void InputState::CoupleStickAndKeys(Vector2& position, const StickKeys& keys) {
  const PushedAxes pushed = AxesOf(position);
  // A stick pushed past the threshold overrules the direction keys on that axis.
  if (pushed.y && position.y > 0) PressDirection(keys.up, keys.down, position.y);
  if (pushed.y && position.y < 0) PressDirection(keys.down, keys.up, -position.y);
  if (pushed.x && position.x > 0) PressDirection(keys.right, keys.left, position.x);
  if (pushed.x && position.x < 0) PressDirection(keys.left, keys.right, -position.x);
  if (pushed.x || pushed.y) return;
  // A push too gentle for a direction is still the stick's own: only direction keys that count replace it.
  const bool keysCount = DirectionValue(keys.right) > 0 || DirectionValue(keys.left) > 0 ||
                         DirectionValue(keys.up) > 0 || DirectionValue(keys.down) > 0;
  if (!keysCount) return;
  // Opposite keys cancel out; right and up at 1 each give about (0.707, 0.707). Digital keys pass
  // on their ramp, so the stick swings out and back gradually.
  position = LimitToUnitLength({DirectionValue(keys.right) - DirectionValue(keys.left),
                                DirectionValue(keys.up) - DirectionValue(keys.down)});
}

void InputState::PressDirection(KeyIndex key, KeyIndex opposite, float value) {
  if (key < kMaxKeys) {
    down.set(key);
    keyValue[key] = value;
  }
  if (opposite < kMaxKeys) {
    // Releasing the opposite key keeps both directions of an axis from being down together.
    down.reset(opposite);
    keyValue[opposite] = 0.0f;
  }
}

float InputState::DirectionValue(KeyIndex key) const {
  return key < kMaxKeys && keyValue[key] > kNegligible ? keyValue[key] : 0.0f;
}

/// True when the key gives a pulse in this poll.
bool InputState::AdvanceRepeat(size_t key, float seconds) {
  RepeatStage& stage = repeatStage_[key];
  // The first poll with the key down gives a pulse at once and starts the timing from zero.
  if (!down[key] || stage == RepeatStage::NotHeld) {
    heldTime[key] = nextRepeat_[key] = 0.0f;
    stage = down[key] ? RepeatStage::AwaitingFirst : RepeatStage::NotHeld;
    return down[key];
  }
  heldTime[key] += seconds;
  const float wait = stage == RepeatStage::AwaitingFirst ? repeatDelay : repeatInterval;
  if (heldTime[key] - nextRepeat_[key] < wait) return false;
  // Advances by the wait and not to the held time, so that late polls do not slow the rhythm. With
  // polls 0.2 seconds apart and a delay of 0.5, the first repeat comes at 0.6 but is booked at
  // 0.5, and the next is due at 0.533. One poll gives at most one pulse.
  nextRepeat_[key] += wait;
  stage = RepeatStage::Repeating;
  return true;
}

void InputState::UpdateMotors() {
  // The effects must advance before their levels are read.
  rumble.Update();
  for (uint32_t motor = 0; motor < motorCount; ++motor) motorLevel[motor] = rumble.GetMotorLevel(motor);
}

}  // namespace Tresk
