/*
 * Exercises typed property lists and the binding of class members to named properties. A list
 * holds values under interned names, and a bound object copies its members into a list and back,
 * converting angles on the way. The two bound classes chain a derived table to a base table, and a
 * set callback records the order in which members change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/scalar.h"
#include "engine/core/math/vector.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/properties/bound_object.h"
#include "engine/core/properties/property_list.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

class Properties : public testing::Test {
 protected:
  Testing::TestEngine engine;
  PropertyList list{Pools::common};
};

TEST_F(Properties, CopiesOwnTheirValuesButShareResources) {
  const float weights[] = {1, 2, 3, 4};
  const Vector3 axis{0, 1, 2};
  int font = 0;
  const PropertyDefinition definitions[] = {
      {InternedString("weights"), PropertyType::F32, 4, weights},
      {InternedString("axis"), PropertyType::Vector3, 1, &axis},
      {InternedString("font"), PropertyType::ResourceFont, 1, &font},
      {InternedString("file"), PropertyType::FileName, 1, "a.txt"},
      {InternedString("none"), PropertyType::F32, 0, &weights[2]},
      {InternedString("unset"), PropertyType::Color},
  };
  list.Assign(PropertyList::Build(Pools::scene, definitions));
  PropertyList copy = list;
  // Set writes one float into a property of four, so the copy becomes 9, 2, 3, 4 while list keeps
  // 1, 2, 3, 4.
  copy[0].Set(9.0f);
  copy[3].SetValue("a much longer name.txt");

  EXPECT_EQ(list[0].Get<Vector4>(), (Vector4{1, 2, 3, 4}));
  EXPECT_EQ(copy[0].Get<Vector4>(), (Vector4{9, 2, 3, 4}));
  EXPECT_EQ(copy[1].Get<Vector3>(), axis);
  EXPECT_EQ(copy[2].Reference<int>(PropertyType::ResourceFont), &font);
  EXPECT_EQ(copy[2].Texture(), nullptr);
  EXPECT_EQ(list[3].Text(), "a.txt");
  EXPECT_EQ(copy[3].Text(), "a much longer name.txt");
  // A count of 0 still yields one value, here weights[2], which is 3.
  EXPECT_EQ(copy[4].Get<float>(), 3.0f);
  EXPECT_EQ(copy.ValueAt(5), nullptr);
}

TEST_F(Properties, ATextCanBeSetFromItself) {
  Property& text = list.Add("text", PropertyType::Char);
  text.SetValue("hello world");
  // The source lies inside the property's own storage, 6 characters in, so it must be read before
  // that storage is overwritten or freed.
  text.SetValue(text.Text().data() + 6);
  EXPECT_EQ(text.Text(), "world");
}

TEST_F(Properties, AValueOfAnotherKindIsNotTaken) {
  list.Add("map", PropertyType::ResourceTexture).Set(1.0f);
  list.Add("text", PropertyType::Char).Set(1.0f);
  list.Add("number", PropertyType::U32).SetValue(PropertyType::Char, "x");
  EXPECT_EQ(list[0].Texture(), nullptr);
  EXPECT_EQ(list[1].Value(), nullptr);
  EXPECT_EQ(list[2].Get<uint32_t>(), 0u);
}

TEST_F(Properties, FindStartsAtTheLastHitAndWrapsRound) {
  for (const char* name : {"speed", "width", "speed", "height"}) list.Add(name, PropertyType::F32);
  EXPECT_EQ(list.Find("speed"_name), &list[0]);
  EXPECT_EQ(list.Find("width"_name), &list[1]);
  // The hit on width at index 1 moved the start, so index 2 is met before index 0.
  EXPECT_EQ(list.Find("speed"_name), &list[2]);
  EXPECT_EQ(list.Find("depth"_name), nullptr);
}

struct Lamp : BoundObject {
  const PropertyTable& Properties() const override {
    static constexpr PropertyBinding kBindings[] = {Bind<&Lamp::enabled>("enabled"),
                                                    Bind<&Lamp::color>("color")};
    static const PropertyTable table{kBindings};
    return table;
  }

  bool enabled = true;
  Color color{1, 1, 1, 1};
};

struct Beacon : Lamp {
  const PropertyTable& Properties() const override {
    static constexpr PropertyBinding kBindings[] = {
        Bind<&Beacon::axis>("axis"),
        Bind<&Beacon::rotation>("rotation", PropertyUnit::Degrees),
        Bind<&Beacon::maxAngle>("max_angle", PropertyUnit::DegreesInLists),
    };
    // The qualified call skips virtual dispatch. A virtual one would enter this function again
    // while its static table is still being built.
    static const PropertyTable table{kBindings, &Lamp::Properties()};
    return table;
  }
  void OnPropertySet(NameView name) override { changed.push_back(name.Text()); }

  Vector3 axis;
  float rotation = 0;
  float maxAngle = 0;
  std::vector<std::string_view> changed;
};

TEST_F(Properties, BoundMembersTravelThroughAListInTheirUnits) {
  Beacon source;
  EXPECT_TRUE(source.Set("enabled"_name, false));
  source.Set("rotation"_name, 180.0f);
  source.Set("max_angle"_name, HalfPi);
  // Only the first three numbers fit axis. In the same way, the single float below sets just the
  // first component of color.
  source.Set("axis"_name, Vector4{1, 2, 3, 4});
  source.Set("color"_name, 0.5f);
  EXPECT_FALSE(source.Set("speed"_name, 1.0f));
  EXPECT_FLOAT_EQ(*static_cast<float*>(source.GetPropertyAddress("rotation"_name)), Pi);

  list.Add("stale", PropertyType::F32);
  source.GetProperties(list);
  // The stale entry is gone: the two members of Lamp and the three of Beacon remain.
  EXPECT_EQ(list.Size(), 5u);
  // max_angle is set in radians but listed in degrees, so HalfPi goes out as 90 and comes back as
  // HalfPi. rotation takes degrees in Set itself, which is why 180 was stored as Pi.
  EXPECT_FLOAT_EQ(list.Find("max_angle"_name)->Get<float>(), 90.0f);

  Beacon copy;
  copy.SetProperties(list);
  EXPECT_THAT(copy.changed, testing::ElementsAre("enabled", "color", "axis", "rotation", "max_angle"));
  EXPECT_FALSE(copy.enabled);
  EXPECT_EQ(copy.color, (Color{0.5f, 1, 1, 1}));
  EXPECT_EQ(copy.axis, (Vector3{1, 2, 3}));
  EXPECT_FLOAT_EQ(copy.rotation, Pi);
  EXPECT_FLOAT_EQ(copy.maxAngle, HalfPi);
}

}  // namespace
}  // namespace Tresk
