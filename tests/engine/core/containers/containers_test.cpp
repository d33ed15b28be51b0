/*
 * Checks the engine's containers by their contents, capacities and reference counts. Array is a
 * growing list, SparseArray holds owning pointers in slots that may be empty, the hash maps chain
 * entries that sit in reusable slots, and IntrusiveTree links nodes that live elsewhere. Shared
 * pointers count how many elements exist, so that a missed or doubled construction or destruction
 * shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/containers/array.h"
#include "engine/core/containers/hash_map.h"
#include "engine/core/containers/intrusive_tree.h"
#include "engine/core/containers/sparse_array.h"

namespace Tresk {
namespace {

using testing::ElementsAre;

TEST(Array, GrowsByItsStepAndResizesToFit) {
  Array<int> array;
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(array.PushBack(i), size_t(i));
    EXPECT_EQ(array.Capacity(), i < 10 ? 10u : 20u);
  }
  array.Resize(2);
  // A capacity of 15 is the five elements plus 10. Had Resize(2) kept the room for twenty, the
  // array would not have had to grow.
  array.InsertN(0, 3, 7);
  EXPECT_THAT(array, ElementsAre(7, 7, 7, 0, 1));
  EXPECT_EQ(array.Capacity(), 15u);
  array.EraseRange(1, 4);
  array.Resize(4, 9);
  EXPECT_THAT(array, ElementsAre(7, 1, 9, 9));
  EXPECT_EQ(array.Capacity(), 4u);
  array.Resize(0);
  EXPECT_EQ(array.Data(), nullptr);
  EXPECT_EQ(array.IndexOf(7), kNoIndex);
}

TEST(Array, ResizeMakesOnlyTheNewElementsAndMakesEachOne) {
  Array<int> numbers;
  numbers.Resize(3, 7);
  numbers.Truncate(1);
  numbers.Resize(3);
  EXPECT_THAT(numbers, ElementsAre(7, 0, 0)) << "the room still held sevens";
  numbers.Resize(5, 4);
  EXPECT_THAT(numbers, ElementsAre(7, 0, 0, 4, 4));

  const auto shared = std::make_shared<int>();
  Array<std::shared_ptr<int>> owners;
  owners.Resize(2, shared);
  owners.Resize(4);
  EXPECT_THAT(owners, ElementsAre(shared, shared, nullptr, nullptr));
  // The two copies and the local pointer; elements added without a value are null.
  EXPECT_EQ(shared.use_count(), 3);
  owners.Resize(1);
  EXPECT_EQ(shared.use_count(), 2);
}

TEST(Array, ConstructsAndDestroysItsElementsEvenWhenGivenItsOwn) {
  const auto shared = std::make_shared<int>();
  {
    Array<std::shared_ptr<int>> array(ContainerAllocator::Default(), 1);
    array.PushBack(shared);
    // The argument lives inside the array, whose storage may move when it grows, so the new
    // element must be built from it before the old storage goes.
    array.EmplaceBack(array[0]);
    array.InsertN(1, 2, array[0]);
    array.SwapRemove(0);
    EXPECT_TRUE(array.Remove(shared.get()));
    const Array<std::shared_ptr<int>> copy = array;
    EXPECT_THAT(copy, ElementsAre(shared, shared));
    // One local pointer, two left in the array after its size went 1, 2, 4, 3, 2, and two in the
    // copy.
    EXPECT_EQ(shared.use_count(), 5);
  }
  EXPECT_EQ(shared.use_count(), 1);
}

class SparseArrayTest : public testing::Test {
 protected:
  void Add(std::string_view letters) {
    for (const char letter : letters) array.Add(std::make_unique<char>(letter));
  }
  std::string Slots() const {
    std::string slots;
    for (size_t i = 0; i < array.Top(); ++i) slots += array[i] ? *array[i] : '.';
    EXPECT_EQ(array.Count(), slots.size() - std::ranges::count(slots, '.'));
    return slots;
  }

  SparseArray<std::unique_ptr<char>> array{ContainerAllocator::Default(), 2};
};

TEST_F(SparseArrayTest, RefillsTheFirstHole) {
  Add("abcde");
  // Removing slot 4, the last, lowers Top by one only, so the hole at 3 still shows at the end.
  for (const int slot : {3, 1, 4}) array.RemoveAt(slot);
  EXPECT_EQ(Slots(), "a.c.");
  EXPECT_EQ(array.Add(nullptr), kNoIndex);
  Add("xyz");
  EXPECT_EQ(Slots(), "axcyz");
}

TEST_F(SparseArrayTest, SwapRemovesCompactsAndShrinks) {
  Add("abcd");
  EXPECT_EQ(*array.SwapRemove(1), 'b');
  EXPECT_EQ(array.SwapRemove(3), nullptr);
  // RemoveValue also fills the gap from the end: the slots held a, d, c, and removing a moves c to
  // the front.
  EXPECT_EQ(array.RemoveValue(array[0].get()), 0);
  array.SetAt(5, std::make_unique<char>('e'));
  EXPECT_EQ(Slots(), "cd...e");
  EXPECT_EQ(array.RemoveValue(static_cast<char*>(nullptr)), kNoIndex);
  array.SetAt(0, nullptr);
  array.Compact();
  Add("fg");
  EXPECT_EQ(Slots(), "defg");
  // Reserving less than the array holds destroys the elements beyond, here f and g.
  array.Reserve(2);
  EXPECT_EQ(Slots(), "de");
}

TEST(HashMap, HashesAndSizesItsBuckets) {
  EXPECT_EQ(HashKey("ab"), 3299u);
  // Characters count as signed, so 0xFE adds -2.
  EXPECT_EQ(HashKey("a\xFE"), 97u * 33 - 2);
  EXPECT_EQ(HashKey(uint64_t{0x1234567812345678}), 0u);
  // In these cases the count is the smallest prime not below the request, and 1 for a request of
  // 0.
  const std::pair<size_t, uint32_t> cases[] = {{0, 1},  {2, 2},   {3, 3},     {4, 5},
                                               {9, 11}, {24, 29}, {500, 503}, {513, 521}};
  for (const auto& [request, buckets] : cases) EXPECT_EQ(BucketCountFor(request), buckets);
}

TEST(HashMap, KeepsItsChainThroughRemovalsAndIteratesInSlotOrder) {
  NameMap<int> map(ContainerAllocator::Default(), 0);
  int value = 0;
  // The last key hashes to the mark of an empty entry.
  for (const char* key : {"a", "b", "c", "d", "\xFF"}) EXPECT_TRUE(map.Insert(key, ++value));
  EXPECT_FALSE(map.Insert("b", 9));
  EXPECT_TRUE(map.Remove("b"));
  EXPECT_FALSE(map.Remove("b"));
  EXPECT_EQ(map.FindOr("a"), 1);
  EXPECT_EQ(map.FindOr("\xFF"), 5);
  map.Remove("a");
  // The new entry takes one of the two slots freed in front of c, so its 6 comes out first.
  map.Insert("e", 6);

  std::vector<int> values;
  for (const auto& entry : map) values.push_back(entry.value);
  EXPECT_THAT(values, ElementsAre(6, 3, 4, 5));
  map.Clear();
  EXPECT_EQ(map.Find("c"), nullptr);
}

TEST(HashMap, MeetsDuplicatesNewestFirst) {
  IdMap<int> map(ContainerAllocator::Default(), 5, DuplicateKeys::Allow);
  map.Insert(7, 1);
  // Folds to the same hash as 7 but is another key, so the walk over duplicates has to pass it by.
  map.Insert(uint64_t{7} << 32, 2);
  map.Insert(7, 3);
  std::vector<int> values;
  for (auto* entry = map.FindEntry(7); entry; entry = map.NextDuplicate(*entry))
    values.push_back(entry->value);
  EXPECT_THAT(values, ElementsAre(3, 1));
}

struct Letter : IntrusiveTree<Letter> {
  explicit Letter(char name) : name(name) {}
  std::string PreOrder() const {
    std::string names;
    for (const Letter* node = this; node; node = node->NextInPreOrder(this)) names += node->name;
    return names;
  }
  char name = 0;
};

TEST(IntrusiveTree, RelinksNodesAndHandsChildrenToTheParent) {
  Letter root('r'), a('a'), b('b'), x('x'), y('y'), z('z');
  b.LinkAsLastChild(&root);
  a.LinkAsFirstChild(&root);
  z.LinkAsLastChild(&b);
  // z is still a child of b here; linking it to a has to take it from there.
  for (Letter* child : {&x, &y, &z}) child->LinkAsLastChild(&a);
  EXPECT_EQ(root.PreOrder(), "raxyzb");
  EXPECT_EQ(a.PreOrder(), "axyz");
  // The children of a move up to the root behind b, and y then leaves by linking to no parent.
  a.DetachAll();
  y.LinkAsFirstChild(nullptr);
  EXPECT_EQ(root.PreOrder(), "rbxz");
  EXPECT_EQ(a.Parent(), nullptr);
}

}  // namespace
}  // namespace Tresk
