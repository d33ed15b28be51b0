#pragma once

#include "authoring/level/level_writer.h"
#include "game/framework/data/tagged_stream.h"
#include "game/world/library/library_object_ref.h"
#include "tests/support/test_level.h"

namespace Testing {

/// A running game, and beside its level a second section for files that are written element by element.
class WrittenLevel : public testing::Test {
 protected:
  bool Read(std::span<const uint8_t> bytes) {
    CTaggedStream stream;
    return stream.OpenBytes(bytes) && stream.SerializeHeader() && section_.Read(stream);
  }
  bool Read(std::vector<Authoring::LevelElement> elements) {
    return Read(Authoring::WriteLevel({20, 20, std::move(elements), {}}));
  }

  template <class Element>
  Element& Get(int id) {
    return dynamic_cast<Element&>(*section_.FindElement(id));
  }

  static int ObjectNamed(std::string_view name) {
    const auto objects = Game::Library().Objects();
    return static_cast<int>(std::ranges::find(objects, name, &CLibraryObject::name) - objects.begin());
  }

  TestLevel game_{".1."};
  CSection section_{LevelPool()};
};

}  // namespace Testing
