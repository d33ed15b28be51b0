#pragma once

#include <span>
#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/containers/hash_map.h"
#include "engine/core/math/color.h"
#include "game/base/game_pool.h"

class CTaggedStream;

/// The constants of the tunables' file: see docs/formats/tunables.md.
namespace ConfigFormat {

inline constexpr const char* kPath = "Assets/Config/Config.dat";

inline constexpr uint8_t kBodyTag = 4;
inline constexpr uint8_t kCountTag = 5;
inline constexpr uint8_t kEntriesTag = 6;
inline constexpr uint8_t kKeyTag = 7;
inline constexpr uint8_t kValueTag = 8;

inline constexpr size_t kMaxKeyLength = 127;
/// Room for all keys, each with its zero byte.
inline constexpr size_t kKeyBufferSize = 0x8000;

}  // namespace ConfigFormat

/// The tunables: every number that designers tune, as a float under a lower-case key.
/// tunables.h has shorter ways to ask the running game's instance.
class CConfigScript {
 public:
  CConfigScript();

  /// Reads "Assets/Config/Config.dat". On failure the reason is logged, and the entries before the damage
  /// stay.
  bool Load();
  bool Load(CTaggedStream& stream);
  void Reset();
  /// Of two equal keys the first holds. False when the key buffer is full.
  bool AddKey(std::string_view key, float value);
  bool Empty() const { return keys_.Empty(); }

  /// The name matches in any letter case. A missing one is a fatal data error.
  float GetFloat(std::string_view name) const;
  [[gnu::format(printf, 2, 3)]] float GetFloatF(const char* format, ...) const;
  /// The keys NAME_R, NAME_G and NAME_B, scaled from 0..255 to 0..1.
  Tresk::Color GetColor(std::string_view name, float alpha = 1.0f) const;
  /// Fills `colors` with the colours whose names are `format` printed with `first`, `first` + 1 and so on.
  void GetColors(const char* format, std::span<Tresk::Color> colors, int first, float alpha = 1.0f) const;

 private:
  bool ReadEntries(CTaggedStream& stream, int count);

  GamePool pool_;
  /// Never grows, since the map's keys point into it.
  Tresk::Array<char> keyBuffer_;
  size_t keyBufferUsed_ = 0;
  Tresk::NameMap<float> keys_;
};
