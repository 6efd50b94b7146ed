// The shipped list is known by its words in order, whatever its file is
// called; any other list, or another order, is not.
#include "coach/stored_openings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/shipped_list.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

TEST(StoredOpeningsTest, KnowsTheShippedListUnderEachRuleKept) {
  const std::uint64_t shipped = listHash(liveWords(shippedOrdered()));
  const StoredMove plain = storedFirst(shipped, {6, false});
  EXPECT_TRUE(plain.found);
  EXPECT_EQ(plain.guess, "slate");
  EXPECT_TRUE(storedFirst(shipped, {5, false}).found);
  EXPECT_TRUE(storedFirst(shipped, {6, true}).found);
  EXPECT_FALSE(storedFirst(shipped, {5, true}).found);
  EXPECT_FALSE(storedFirst(shipped, {4, false}).found);
}

TEST(StoredOpeningsTest, AnotherListOrOrderIsNotKnown) {
  std::vector<std::string> words = liveWords(shippedOrdered());
  std::swap(words[0], words[1]);
  EXPECT_FALSE(storedFirst(listHash(words), {6, false}).found);
  words = liveWords(shippedOrdered());
  words.pop_back();
  EXPECT_FALSE(storedFirst(listHash(words), {6, false}).found);
  // Word boundaries count: "ab" + "c" is not "a" + "bc".
  EXPECT_NE(listHash({"ab", "c"}), listHash({"a", "bc"}));
}

}  // namespace

}  // namespace fiveletter
