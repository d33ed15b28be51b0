#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/containers/array.h"
#include "game/base/game_pool.h"
#include "game/world/library/library_object.h"

/// The object library: everything that levels can place. See docs/formats/library.md.
/// Loaded once, before any level; level elements point into it.
class CLibraryObjectRef {
 public:
  static constexpr const char* kPath = "Assets/Datas/Objects/Library.dat";

  CLibraryObjectRef();

  void Init() { initialised_ = true; }
  void Shutdown();
  bool IsInitialised() const { return initialised_; }

  /// Adds the file's names and objects. On failure the reason is logged.
  bool Load();
  bool Load(CTaggedStream& stream);
  void ClearObjects() { objects_.ClearAndShrink(); }
  void ClearNames() { names_.ClearAndShrink(); }
  void RecordPoolPeak() { pool_.RecordPeak(); }

  /// Null for an index out of range.
  const CLibraryObject* Object(uint32_t index) const {
    return index < objects_.Size() ? &objects_[index] : nullptr;
  }
  std::span<const CLibraryObject> Objects() const { return objects_; }

  /// The index in the name table, or -1. Letter case counts.
  int FindName(std::string_view name) const { return names_.IndexOf(name); }
  /// Adds the name unless the table has it, and returns its index.
  int AddName(std::string_view name);

 private:
  bool ReadNames(CTaggedStream& stream);
  bool ReadObjects(CTaggedStream& stream);

  GamePool pool_;
  bool initialised_ = false;
  Tresk::Array<std::string> names_;
  Tresk::Array<CLibraryObject> objects_;
};
