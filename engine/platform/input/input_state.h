#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/math/vector.h"
#include "engine/platform/input/keys.h"
#include "engine/platform/input/rumble.h"

namespace Tresk {

inline constexpr size_t kMaxKeys = 256;
inline constexpr size_t kMaxSticks = 4;
inline constexpr size_t kMaxMotors = 2;

using KeySet = std::bitset<kMaxKeys>;
using KeyValues = std::array<float, kMaxKeys>;

enum class InputDeviceKind { None, Gamepad, KeyboardAndMouse };

/// Translates the game's actions into keys. Actions 0 to 3 are up, down, left and right.
struct KeyMapping {
  std::span<const KeyIndex> keys;
  uint8_t moveStick = 0;
  uint8_t cameraStick = 1;
};

struct PointerTransform {
  Vector2 scale{1.0f, 1.0f};
  Vector2 offset;
};

/// Ties a stick to four keys: a deflected stick presses them, and they deflect a centred stick.
struct StickKeys {
  KeyIndex left = kNoKeyIndex;
  KeyIndex right = kNoKeyIndex;
  KeyIndex up = kNoKeyIndex;
  KeyIndex down = kNoKeyIndex;
  bool enabled = false;
};

/// How a record interprets its device.
struct InputConfiguration {
  InputDeviceKind deviceKind = InputDeviceKind::None;

  uint32_t keyCount = 0;
  KeySet digitalKeys;  ///< Their value follows from being down; the others are down by their value.
  KeyValues keyMin{};  ///< The raw range of an analog key.
  KeyValues keyMax{};
  KeyValues keyThreshold{};
  float riseRate = 1.0f;  ///< Change of a digital key's value per second.
  float fallRate = 10.0f;
  float repeatDelay = 0.5f;  ///< Seconds.
  float repeatInterval = 0.0333333f;

  uint32_t stickCount = 0;
  std::array<StickKeys, kMaxSticks> stickKeys{};
  std::array<float, kMaxSticks> stickDeadZone{};  ///< In raw units.
  std::array<float, kMaxSticks> stickMax{};
  bool invertX = false;
  bool invertY = false;
  std::bitset<kMaxSticks> invertStickX;
  std::bitset<kMaxSticks> invertStickY;

  uint32_t motorCount = 0;

  /// Optional, and the caller's to keep alive.
  const KeyMapping* keyMapping = nullptr;
  const PointerTransform* pointerTransform = nullptr;
};

/// The input record of one device. The poll fills in the raw state and the record derives the rest, so that
/// keys, buttons, triggers and stick directions all read alike. Main thread only.
class InputState : public InputConfiguration {
 public:
  /// The key behind an action: itself without a mapping, kNoKeyIndex when the mapping has no slot for it.
  KeyIndex MapKey(KeyIndex key) const;

  bool IsButtonHeld(KeyIndex key, bool useMapping = true) const { return IsIn(down, key, useMapping); }
  /// Whether it went down, or up, in this poll.
  bool IsButtonPressed(KeyIndex key, bool useMapping = true) const { return IsIn(pressed, key, useMapping); }
  bool IsButtonReleased(KeyIndex key) const { return IsIn(released, key, true); }
  /// `pointer`, through the transform if there is one.
  Vector2 GetPointer() const;

  /// Ties the move stick to the keys of the four direction actions.
  void UpdatePadMapping();

  void Reset();
  void ResetConfiguration() { static_cast<InputConfiguration&>(*this) = {}; }
  void ClearInputs();

  /// The steps of a poll. The device's raw state is filled in after the first.
  void BeginFrame();
  void UpdateAnalog(float seconds);
  void UpdateKeys(float seconds);
  void UpdateMotors();

  KeySet down;
  KeySet previous;
  KeySet changed;
  KeySet pressed;
  KeySet released;
  KeySet repeat;         ///< The first press and the auto-repeat pulses.
  KeyValues keyValue{};  ///< 0 to 1.
  KeyValues heldTime{};  ///< Seconds.

  std::array<Vector2, kMaxSticks> stick{};  ///< No longer than 1; y points up.
  /// 0 to 1 from the top left corner of the client area. In the poll that reports a press of a mouse button,
  /// where that press was made, so that it is judged where the user saw it however soon the pointer moved on.
  Vector2 pointer;
  Vector3 mouseDelta;  ///< Right, up and wheel, in sixteenths of a count.

  bool connected = false;
  bool justConnected = false;
  bool justDisconnected = false;

  RumbleEffectList rumble;
  std::array<float, kMaxMotors> motorLevel{-1.0f, -1.0f};

 private:
  enum class RepeatStage : uint8_t { NotHeld, AwaitingFirst, Repeating };

  bool IsIn(const KeySet& set, KeyIndex key, bool useMapping) const;
  void UpdateKeyValue(size_t key, float seconds);
  void NormalizeStick(size_t index);
  void CoupleStickAndKeys(Vector2& position, const StickKeys& keys);
  void PressDirection(KeyIndex key, KeyIndex opposite, float value);
  float DirectionValue(KeyIndex key) const;
  bool AdvanceRepeat(size_t key, float seconds);

  KeyValues nextRepeat_{};
  std::array<RepeatStage, kMaxKeys> repeatStage_{};
};

}  // namespace Tresk
