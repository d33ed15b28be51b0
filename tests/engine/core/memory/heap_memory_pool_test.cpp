/*
 * Checks the memory pool by the sizes, addresses and contents of its blocks, and its free-block
 * searches against simpler models. A pool takes a first chunk and, if allowed, further ones, cuts
 * blocks from them and merges free neighbours. Long seeded runs mix allocating, reallocating and
 * freeing, with one thread and with four. The free-block tree is compared with a multimap and the
 * bins with the tree, so they have to agree even on the choice among equal sizes.
 */
#include "engine/core/memory/heap_memory_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/containers/array.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/core/memory/pool_registry.h"

namespace Tresk {
namespace {

constexpr PoolSizes kSizes{64 * kKilobyte, 32 * kKilobyte};

/// What a large block of this payload takes at the default alignment.
constexpr size_t RequestFor(size_t payload) { return payload - 22; }

TEST(HeapMemoryPool, RoundsRequestsToClassesAndWords) {
  // Each figure is the request plus 19, rounded up: to 16 for the small ones, where 14 + 19 = 33
  // gives 48, and to 4 from 174 on, where 193 gives 196.
  const std::pair<size_t, size_t> cases[] = {{0, 32},    {13, 32},   {14, 48},
                                             {173, 192}, {174, 196}, {1000, 1020}};
  HeapMemoryPool pool("Test", kSizes);
  for (const auto& [size, used] : cases) {
    void* memory = pool.Allocate(size);
    EXPECT_EQ(pool.UsedBytes(), used) << size;
    pool.Free(memory);
  }
}

TEST(HeapMemoryPool, FillsNewAndFreedMemory) {
  HeapMemoryPool pool("Test", kSizes);
  auto* words = static_cast<uint32_t*>(pool.Allocate(44));
  EXPECT_THAT(std::vector(words, words + 11), testing::Each(HeapMemoryPool::kAllocatedFill));
  pool.Free(words);
#ifdef __SANITIZE_ADDRESS__
  EXPECT_DEATH(std::printf("%u", words[3]), "use-after-poison");
  // Writing one byte past the 301 requested is caught although the block itself is larger.
  EXPECT_DEATH(static_cast<volatile char*>(pool.Allocate(301))[301] = 1, "AddressSanitizer");
#else
  EXPECT_THAT(std::vector(words, words + 11), testing::Each(HeapMemoryPool::kFreedFill));
#endif
}

TEST(HeapMemoryPool, MergesFreeNeighboursInAnyOrder) {
  int order[] = {0, 1, 2};
  do {
    HeapMemoryPool pool("Test", kSizes);
    // The blocks of 500 before and after stay in use, so the three can merge only with each other.
    pool.Allocate(500);
    void* blocks[] = {pool.Allocate(RequestFor(400)), pool.Allocate(RequestFor(400)),
                      pool.Allocate(RequestFor(400))};
    pool.Allocate(500);
    for (const int i : order) pool.Free(blocks[i]);
    // Merging also wins back the headers between the blocks: three payloads of 400 and two headers
    // make one block, which must start where the first did.
    EXPECT_EQ(pool.Allocate(RequestFor(1200 + 2 * sizeof(PoolBlock))), blocks[0]);
  } while (std::ranges::next_permutation(order).found);
}

TEST(HeapMemoryPool, TakesTheSmallestHoleThatFitsAndSplitsOnlyAUsefulRest) {
  HeapMemoryPool pool("Test", kSizes);
  std::vector<void*> holes;
  // The blocks of 200 in between stay in use and keep the holes apart; they are the 800 counted
  // below.
  for (const size_t payload : {900, 600, 300, 600}) {
    holes.push_back(pool.Allocate(RequestFor(payload)));
    pool.Allocate(RequestFor(200));
  }
  for (void* hole : holes) pool.Free(hole);

  // Of the two holes of 600 the one freed last is taken. The rest of 48 is not split off, so the
  // whole 600 counts as used; the next request leaves 52, which is.
  EXPECT_EQ(pool.Allocate(RequestFor(552)), holes[3]);
  EXPECT_EQ(pool.UsedBytes(), 800u + 600);
  EXPECT_EQ(pool.Allocate(RequestFor(548)), holes[1]);
  EXPECT_EQ(pool.UsedBytes(), 800u + 600 + 548);
}

TEST(HeapMemoryPool, RefusesWhatItCannotServeAndKeepsTheOldBlock) {
  HeapMemoryPool fixed("Fixed", {4096, 0});
  char* text = std::strcpy(static_cast<char*>(fixed.Allocate(3000)), "kept");
  EXPECT_EQ(fixed.Allocate(3000), nullptr);
  // This pool may not grow, so the call returns null and must leave the old block and its text
  // alone.
  EXPECT_EQ(fixed.Reallocate(text, 3500), nullptr);
  EXPECT_STREQ(text, "kept");

  HeapMemoryPool growing("Growing", kSizes);
  EXPECT_NE(growing.Allocate(60'000), nullptr);
  // A request as big as a growth chunk leaves no room for the block's own overhead, and SIZE_MAX -
  // 8 would wrap to a small number once that is added.
  for (const size_t size : {kSizes.growth, size_t{1} << 30, SIZE_MAX - 8})
    EXPECT_EQ(growing.Allocate(size), nullptr);
  EXPECT_NE(growing.Allocate(30'000), nullptr);
  EXPECT_EQ(growing.ReservedBytes(), kSizes.firstChunk + kSizes.growth);

  growing.Reset();
  EXPECT_EQ(growing.UsedBytes(), 0u);
  EXPECT_EQ(growing.ReservedBytes(), kSizes.firstChunk);
  EXPECT_NE(growing.Allocate(60'000), nullptr);

  // An Array does not hand on the pool's null: the process ends with a message that names the
  // pool.
  EXPECT_DEATH(Array<int>(fixed).Reserve(5000), "\"Fixed\" has no room");
}

/// Keeps every block filled with a byte of its own, so that an overlap or a lost byte shows.
void Churn(HeapMemoryPool& pool, unsigned seed, int steps) {
  struct Live {
    uint8_t* memory = nullptr;
    size_t size = 0;
    uint8_t mark = 0;
    bool Holds(size_t count) const { return size_t(std::count(memory, memory + count, mark)) == count; }
  };
  std::mt19937 random(seed);
  std::vector<Live> blocks(600);
  for (int step = 0; step < steps; ++step) {
    // One stretch of 4000 steps in three only frees, so the thread's blocks are nearly all gone
    // before they build up again.
    const bool draining = step / 4000 % 3 == 2;
    const size_t size = random() % (random() % 2 ? 200 : random() % 16 ? 1200 : 12'000);
    Live& block = blocks[random() % blocks.size()];
    ASSERT_TRUE(block.Holds(block.size)) << "step " << step;
    if (step % 997 == 0) pool.RebuildFreeLists();

    if (draining || (block.memory && random() % 3 != 0)) {
      pool.Free(std::exchange(block, {}).memory);
      continue;
    }
    // Reallocate is given no alignment, so page alignment is tried on fresh blocks only.
    const size_t alignment = !block.memory && random() % 50 == 0 ? 4096 : 16;
    block.memory = static_cast<uint8_t*>(block.memory ? pool.Reallocate(block.memory, size)
                                                      : pool.Allocate(size, alignment));
    ASSERT_TRUE(block.memory && reinterpret_cast<uintptr_t>(block.memory) % alignment == 0);
    // Up to the smaller of both sizes the old bytes must have come along; for a fresh block this
    // checks zero bytes.
    ASSERT_TRUE(block.Holds(std::min(size, block.size))) << "step " << step;
    block.size = size;
    block.mark = static_cast<uint8_t>(step);
    std::memset(block.memory, block.mark, size);
  }
  for (const Live& block : blocks) pool.Free(block.memory);
}

TEST(HeapMemoryPool, SurvivesALongMixedRunAndEndsAsItBegan) {
  for (const unsigned threadCount : {1u, 4u}) {
    HeapMemoryPool pool("Test", kSizes);
    {
      std::vector<std::jthread> threads;
      for (unsigned i = 0; i < threadCount; ++i)
        threads.emplace_back([&, i] { Churn(pool, i + 1, 200'000 / threadCount); });
    }
    EXPECT_EQ(pool.UsedBytes(), 0u);
    // Gives the emptied growth chunks back. The last request then needs the whole first chunk as a
    // single block, which a growth chunk of half its size could not serve.
    pool.RebuildFreeLists();
    EXPECT_EQ(pool.ReservedBytes(), kSizes.firstChunk);
    EXPECT_NE(pool.Allocate(RequestFor(kSizes.firstChunk - sizeof(PoolBlock))), nullptr);
  }
}

/// Hashes where a seeded run of replacements, small and large, puts its blocks relative to the first one,
/// so that a change in the choice of free block shows even when every block stays sound.
uint64_t HashPlacements(unsigned seed) {
  constexpr uint64_t kFnvPrime = 0x100000001b3;
  uint64_t hash = 0xcbf29ce484222325;
  const auto mix = [&](uint64_t value) {
    for (int byte = 0; byte < 8; ++byte, value >>= 8) hash = (hash ^ (value & 0xFF)) * kFnvPrime;
  };
  HeapMemoryPool pool("Test", {8 * kMegabyte, 0});
  // This block is never freed, so it stays a fixed origin for the offsets, wherever the chunk lies
  // in memory.
  auto* base = static_cast<std::byte*>(pool.Allocate(0));
  std::mt19937 random(seed);
  struct Live {
    void* memory = nullptr;
    bool pageAligned = false;
  };
  std::vector<Live> live(1024);
  for (int step = 0; step < 200'000; ++step) {
    Live& slot = live[random() % live.size()];
    // Separate statements, since the order of the operands of an operator is the compiler's choice.
    const size_t sizes = random() % 2 ? 173 : random() % 8 ? 1024 : 6000;
    const size_t size = random() % sizes;
    if (step % 50'000 == 49'999) pool.RebuildFreeLists();
    if (random() % 4 == 0) {
      pool.Free(std::exchange(slot, {}).memory);
    } else if (slot.memory && random() % 3 == 0) {
      slot = {pool.Reallocate(slot.memory, size)};
    } else {
      pool.Free(slot.memory);
      slot.pageAligned = random() % 64 == 0;
      slot.memory = pool.Allocate(size, slot.pageAligned ? 4096 : 16);
    }
    // Where a page-aligned pointer falls in its block depends on the chunk's address; its neighbours show
    // where the block lies.
    const bool placed = slot.memory && !slot.pageAligned;
    mix(placed ? static_cast<uint64_t>(static_cast<std::byte*>(slot.memory) - base) : 0);
  }
  mix(pool.UsedBytes());
  EXPECT_EQ(pool.ReservedBytes(), 8 * kMegabyte);
  return hash;
}

TEST(HeapMemoryPool, PlacesEveryBlockWhereItAlwaysHas) {
  // The standard fixes the output of mt19937, so another value means that the pool has placed or
  // counted blocks differently.
  EXPECT_EQ(HashPlacements(1), 13326639794678777629u);
  EXPECT_EQ(HashPlacements(2), 7420853660969628833u);
}

TEST(FreeBlockTree, FindsTheBestFitAndStaysShallow) {
  std::vector<FreeBlockNode> nodes(2000);
  std::multimap<uint32_t, PoolBlock*> expected;
  FreeBlockTree tree;
  std::mt19937 random(7);
  for (uint32_t step = 0; step < 40'000; ++step) {
    PoolBlock& block = nodes[random() % nodes.size()].block;
    if ((block.free = !block.free)) {
      // Sizes rise with the steps, an order that would turn an unbalanced tree into a list. A
      // block's size changes only while it is out of the tree, since its place there depends on
      // it.
      block.size = step / 4 + random() % 8;
      tree.Insert(&block);
      // The hint puts a new entry before its equals, so the model answers with the newest of equal
      // blocks, and the tree must do the same.
      expected.emplace_hint(expected.lower_bound(block.size), uint32_t{block.size}, &block);
    } else {
      tree.Remove(&block);
      expected.erase(std::find_if(expected.lower_bound(block.size), expected.end(),
                                  [&](const auto& entry) { return entry.second == &block; }));
    }
    const uint32_t size = random() % (step / 4 + 10);
    const auto fit = expected.lower_bound(size);
    ASSERT_EQ(tree.FindBestFit(size), fit == expected.end() ? nullptr : fit->second);
  }
  for (const auto& [size, block] : expected) {
    int depth = 0;
    // The walk up stops at the root's parent, a node not marked free. The limit of 22 is twice
    // log2 of 2000 nodes, about 11.
    for (auto* node = reinterpret_cast<FreeBlockNode*>(block); node->block.free; node = node->parent) ++depth;
    ASSERT_LE(depth, 22);
  }
}

TEST(FreeBlockBins, ChooseTheBlockThatTheTreeWould) {
  std::vector<FreeBinNode> binNodes(3000);
  std::vector<FreeBlockNode> treeNodes(binNodes.size());
  // The same index means the same block in both node arrays, so indices can be compared where
  // pointers cannot; -1 stands for no fit.
  const auto indexOf = [](PoolBlock* block, const auto& nodes) {
    return block ? reinterpret_cast<decltype(nodes.data())>(block) - nodes.data() : -1;
  };
  FreeBlockBins bins;
  FreeBlockTree tree;
  std::mt19937 random(11);
  for (int step = 0; step < 60'000; ++step) {
    const size_t node = random() % binNodes.size();
    PoolBlock& inBins = binNodes[node].block;
    PoolBlock& inTree = treeNodes[node].block;
    if ((inBins.free = !inBins.free)) {
      // Few sizes, so that most fits are among equals, and the largest that a bin holds.
      inBins.size = inTree.size = random() % 8 ? 28 + 4 * (random() % 40) : FreeBlockBins::kLimit - 4;
      bins.Insert(&inBins);
      tree.Insert(&inTree);
    } else {
      bins.Remove(&inBins);
      tree.Remove(&inTree);
    }
    const size_t size = random() % 4 ? random() % 200 : random() % (FreeBlockBins::kLimit + 8);
    ASSERT_EQ(indexOf(bins.FindBestFit(size), binNodes), indexOf(tree.FindBestFit(size), treeNodes))
        << "step " << step << ", size " << size;
  }
}

TEST(PoolPtr, ReturnsAnObjectOwnedThroughItsSecondBase) {
  struct First {
    virtual ~First() = default;
    double padding[5] = {};
  };
  struct Second {
    virtual ~Second() = default;
  };
  struct Both : First, Second {
    PoolPtr<int> part;
  };
  HeapMemoryPool pool("Test", kSizes);
  // The Second part does not lie at the start of the object, so the pointer has to find the real
  // start to give the block back.
  PoolPtr<Second> second = MakePooled<Both>(pool);
  PoolPtr<Both> both = StaticPoolCast<Both>(std::move(second));
  both->part = MakePooled<int>(pool, 3);
  second = std::move(both);
  second.reset();
  EXPECT_EQ(pool.UsedBytes(), 0u);
}

TEST(PoolRegistry, ListsPoolsWhileTheyLive) {
  OwnedPool a = PoolRegistry::CreatePool(0, 1024, "A");
  const OwnedPool b = PoolRegistry::CreatePool(8192, 1024, "B");
  const OwnedPool c = PoolRegistry::CreatePool(0, 1024, "C");
  // A starts with nothing and grows by 1024, too little for 2000; B has 8192 from the start.
  EXPECT_EQ(a->Allocate(2000), nullptr);
  EXPECT_NE(b->Allocate(2000), nullptr);
  a.reset();
  // The newest pool comes first, and destroying A has taken it off the list.
  EXPECT_THAT(PoolRegistry::All(), testing::ElementsAre(c.get(), b.get()));
}

}  // namespace
}  // namespace Tresk
