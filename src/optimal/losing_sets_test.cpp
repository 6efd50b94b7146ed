// Which kept set a lookup finds: only one whose every answer the node holds,
// whatever the answers' places among the bits of the marks.
#include "optimal/losing_sets.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "testing/case_name.h"

namespace fiveletter {

namespace {

constexpr std::size_t kAnswers = 200;  // three words of bits and more

struct LookupCase {
  const char* name;
  std::vector<std::vector<int>> kept;
  std::vector<int> askedBefore;  // looked up first, when not empty
  std::vector<int> answers;
  int found;  // the kept set found, by its place in `kept`, or -1
};

const std::vector<LookupCase>& lookupCases() {
  static const std::vector<LookupCase> cases = {
      {"allHeld", {{3, 5, 9}}, {}, {3, 5, 9}, 0},
      {"heldAmongOthers", {{10, 20, 30}}, {}, {5, 10, 15, 20, 25, 30}, 0},
      {"lastMissing", {{3, 5, 9}}, {}, {3, 5, 8, 10}, -1},
      {"firstMissing", {{3, 5, 9}}, {}, {5, 9, 12}, -1},
      {"middleMissing", {{3, 5, 9}}, {}, {3, 9}, -1},
      {"onlyTheFirst", {{3, 5, 9}}, {}, {3}, -1},
      {"theSecondSet", {{1, 2, 3}, {4, 5, 6}}, {}, {2, 4, 5, 6}, 1},
      {"acrossWords", {{2, 70, 130}}, {}, {2, 70, 130, 199}, 0},
      // 70 and 6 take the same bit of different words, 40 and 8 bits 32
      // apart in the same word.
      {"sameBitOtherWord", {{2, 70}}, {}, {2, 6}, -1},
      {"bitsApartInAWord", {{1, 40}}, {}, {1, 8}, -1},
      {"wordBoundary", {{63, 64, 127, 128}}, {}, {63, 64, 127, 128}, 0},
      {"wordBoundaryMissing", {{63, 64, 127, 128}}, {}, {63, 64, 128}, -1},
      // What one lookup marks is gone by the next.
      {"nothingLeftMarked", {{1, 2, 3}}, {1, 2, 3}, {1}, -1},
      {"nothingLeftMarkedAcrossWords", {{1, 66, 131}}, {1, 66, 131, 150}, {1, 150}, -1},
      {"heldAfterAnother", {{1, 2, 3}, {7, 8, 9}}, {1, 2, 3}, {7, 8, 9}, 1},
      {"noneKept", {}, {}, {1, 2, 3}, -1},
  };
  return cases;
}

class LosingSetsLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(LosingSetsLookup, FindsOnlyASetHeld) {
  const LookupCase& c = GetParam();
  LosingSets sets(kAnswers);
  for (const std::vector<int>& set : c.kept) {
    sets.add(set);
  }
  if (!c.askedBefore.empty()) {
    sets.heldBy(c.askedBefore);
  }
  const std::vector<int>* found = sets.heldBy(c.answers);
  if (c.found < 0) {
    EXPECT_EQ(found, nullptr);
  } else {
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, c.kept[static_cast<std::size_t>(c.found)]);
  }
}

INSTANTIATE_TEST_SUITE_P(LosingSets, LosingSetsLookup, testing::ValuesIn(lookupCases()),
                         CaseName());

}  // namespace

}  // namespace fiveletter
