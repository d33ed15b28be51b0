#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "authoring/byte_writer.h"

namespace Testing {

/// What a reader needs to be running before it is handed bytes.
enum class ReaderStage { None, Engine, Level };

/// Code of the game that reads bytes from outside: files that ship with it, or files of the player's.
struct Reader {
  std::string_view name;
  ReaderStage stage;
  /// Whether the reader accepted the bytes. Refusing them is fine; crashing, or leaving the stage unfit for
  /// the next bytes, is not.
  bool (*read)(std::span<const std::uint8_t> bytes);
  /// Files like those that the reader meets, taken from the generated data folder or made the way the game
  /// makes them. Needs the stage.
  std::vector<Authoring::Bytes> (*seeds)();
};

std::span<const Reader> Readers();
/// Null for a name that is not in the table.
const Reader* FindReader(std::string_view name);

/// Holds what the reader needs for as long as it lives. Only one stage may live at a time.
class Stage {
 public:
  virtual ~Stage() = default;
};
std::unique_ptr<Stage> StartStage(ReaderStage stage);

}  // namespace Testing
