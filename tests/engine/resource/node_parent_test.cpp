/*
 * Checks how the loader treats a node's parent index that does not point to an earlier node. The
 * same three stored indices are put into a skeleton and into a sub-level, each built word by word
 * and loaded as a package of its own. The skeleton is refused with a logged message, while the
 * sub-level loads and the node becomes a top node. The table gives the expected indices for both.
 */
#include <gmock/gmock.h>

#include "engine/resource/records/skeleton_resource.h"
#include "engine/resource/records/sub_level_resource.h"
#include "tests/engine/resource/raw_package.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_package.h"

namespace Tresk {
namespace {

using testing::ElementsAreArray;

/// Where a skeleton keeps its inverse bind poses.
constexpr int kPoses = 300;

/// Three nodes named a, b and c, at offset 100 of the record, `size` bytes apart; a sub-level's have an
/// extra name after the bone's fields.
void AddNodes(Testing::RawEntry& entry, size_t size, const std::array<int, 3>& parents, bool extraName) {
  const char* names[] = {"a", "b", "c"};
  for (size_t i = 0; i < parents.size(); ++i) {
    const size_t at = 100 + i * size;
    // Fifteen words, 60 bytes: a name, a transform that changes nothing, a 1 and the parent index
    // last.
    entry.At(at, {names[i], 0.f, 0.f, 0.f, 0, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0, 1.f, parents[i]});
    // The sixteenth word, at 60, makes a sub-level's node 64 bytes long.
    if (extraName) entry.At(at + 60, {""});
  }
}

Authoring::Bytes Skeleton(const std::array<int, 3>& parents) {
  Testing::RawPackage package;
  // The reference stays valid because no further entry is added to the package.
  Testing::RawEntry& skeleton = package.Add(4, "skeleton").At(0, {0, 3, 100, 1.f, 0, kPoses, 0});
  AddNodes(skeleton, 60, parents, false);
  for (int i = 0; i < 3; ++i) {
    // Poses are 48 bytes apart, at 300, 348 and 396. The bones end at 100 + 3 * 60 = 280, so the
    // two lists do not overlap.
    skeleton.At(kPoses + 48 * i, {0.f, 0.f, 0.f, 0, 0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0});
  }
  return package.Build();
}

Authoring::Bytes SubLevel(const std::array<int, 3>& parents) {
  Testing::RawPackage package;
  Testing::RawEntry& room =
      package.Add(10, "room").At(0, {0, "hall", 3, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  AddNodes(room, 64, parents, true);
  return package.Build();
}

template <class Nodes>
std::vector<int> Parents(const Nodes& nodes) {
  std::vector<int> parents;
  for (const NodeDefinition& node : nodes) parents.push_back(node.parentIndex);
  return parents;
}

// One row of the table; the three stored indices are used for both kinds of resource.
struct ParentCase {
  const char* what;
  std::array<int, 3> stored;
  /// Empty where a skeleton is refused.
  std::vector<int> bones;
  // Has no empty case, because the sub-level has to load in each row.
  std::vector<int> subLevelNodes;
};

// The first node's parent is never read; the second's is the one at fault.
const ParentCase kParentCases[] = {
    {"earlier nodes", {-1, 0, 1}, {-1, 0, 1}, {-1, 0, 1}},
    {"the first names a later one", {2, 0, 0}, {-1, 0, 0}, {-1, 0, 0}},
    {"none after the first", {-1, -1, 0}, {}, {-1, -1, 0}},
    {"itself", {-1, 1, 0}, {}, {-1, -1, 0}},
    {"a later one", {-1, 2, 0}, {}, {-1, -1, 0}},
    {"beyond the list", {-1, 7, 0}, {}, {-1, -1, 0}},
    {"below none", {-1, -5, 0}, {}, {-1, -1, 0}},
};

TEST(NodeParents, SkeletonsRefuseABadParentAndSubLevelsMakeItATopNode) {
  Testing::TestEngine engine;
  for (const ParentCase& parentCase : kParentCases) {
    SCOPED_TRACE(parentCase.what);
    {
      // Made anew for each case, so a message from an earlier row cannot satisfy this one.
      Testing::LogCapture log;
      Testing::TestPackage package;
      const bool loaded = package.Load(Skeleton(parentCase.stored));
      // An empty list of bones stands for a refusal, so it also says whether loading should
      // succeed.
      EXPECT_EQ(loaded, !parentCase.bones.empty());
      if (loaded) {
        EXPECT_THAT(Parents(SkeletonHandle(package["skeleton"])->bones), ElementsAreArray(parentCase.bones));
      } else {
        EXPECT_TRUE(log.Contains("a bone does not follow its parent")) << log.Text();
      }
    }
    Testing::TestPackage package;
    // Reading the nodes needs a loaded package, so a failure here ends the whole test and not just
    // this row.
    ASSERT_TRUE(package.Load(SubLevel(parentCase.stored)));
    EXPECT_THAT(Parents(SubLevelHandle(package["room"])->nodes), ElementsAreArray(parentCase.subLevelNodes));
  }
}

}  // namespace
}  // namespace Tresk
