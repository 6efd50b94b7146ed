/*
 * Takes every key through colouringOf and back, counting what returns, so a key that is skipped or
 * repeated shows up.
 */
#include "game/colouring.h"

#include <gtest/gtest.h>

#include <vector>

namespace fiveletter {

namespace {

TEST(ColouringKey, NumbersEveryColouringOnce) {
  std::vector<int> seen(kColourings, 0);
  for (int key = 0; key < kColourings; ++key) {
    const TurnCodes codes = colouringOf(static_cast<std::uint8_t>(key));
    EXPECT_EQ(colouringKey(codes), key);
    ++seen[colouringKey(codes)];
  }
  EXPECT_EQ(seen, std::vector<int>(kColourings, 1));
  // The round trip would pass under other consistent numberings too, so these values pin the
  // digits and their order.
  EXPECT_EQ(colouringKey({1, 1, 1, 1, 1}), 0);
  EXPECT_EQ(colouringKey({3, 3, 3, 3, 3}), 242);
  EXPECT_EQ(colouringKey({2, 1, 1, 1, 1}), 1);  // position 0 weighs 1
}

}  // namespace

}  // namespace fiveletter
