// The mean as every program prints it: two decimals, half a hundredth
// rounded up, the same on every platform, whole parts and large totals
// included.
#include "figures/mean_text.h"

#include <gtest/gtest.h>

namespace fiveletter {

namespace {

TEST(MeanTextTest, RoundsHalfAHundredthUp) {
  const struct {
    long long total, games;
    const char* text;
  } cases[] = {
      // Halfway, exactly: eighths and two-hundredths.
      {13, 8, "1.63"},
      {1, 8, "0.13"},
      {3, 8, "0.38"},
      {5, 8, "0.63"},
      {7, 8, "0.88"},
      {29, 8, "3.63"},
      {1, 200, "0.01"},
      {199, 200, "1.00"},
      {601, 200, "3.01"},
      {3, 400, "0.01"},
      // Just under and just over halfway.
      {62499, 100000, "0.62"},
      {62501, 100000, "0.63"},
      {1, 400, "0.00"},
      {201, 200, "1.01"},
      {11, 10, "1.10"},
      {1, 10, "0.10"},
      {2001, 2000, "1.00"},
      {2003, 2000, "1.00"},
      {2010, 2000, "1.01"},
      {1999, 2000, "1.00"},
      {1, 3, "0.33"},
      {2, 3, "0.67"},
      // Whole numbers, many games, and a total far past what multiplying it
      // by 200 could hold.
      {0, 1, "0.00"},
      {3, 1, "3.00"},
      {7000, 2311, "3.03"},
      {7967, 2311, "3.45"},
      {9000000000000000005, 10, "900000000000000000.50"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(meanText(c.total, c.games), c.text) << c.total << "/" << c.games;
  }
}

}  // namespace

}  // namespace fiveletter
