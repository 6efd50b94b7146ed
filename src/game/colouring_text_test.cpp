// Colourings read as the player types them, refused when they are anything
// but five digits 1 to 3, and printed back the same.
#include "game/colouring_text.h"

#include <gtest/gtest.h>

#include <string>

#include "game/colouring.h"

namespace fiveletter {

namespace {

TEST(ColouringText, ReadsFiveDigitsOneToThree) {
  TurnCodes codes{};
  ASSERT_TRUE(readColouring("33213", codes));
  EXPECT_EQ(codes, (TurnCodes{kGrey, kGrey, kYellow, kGreen, kGrey}));
  ASSERT_TRUE(readColouring("11111", codes));
  EXPECT_EQ(codes, (TurnCodes{1, 1, 1, 1, 1}));
}

TEST(ColouringText, RefusesAnythingElseAndLeavesTheCodesAlone) {
  // The digits just outside 1 to 3, other bytes, blanks, and other lengths.
  for (const std::string text :
       {"33210", "33214", "3321x", "3321 ", " 3321", "3 3 2 1 3", "3321", "332133", ""}) {
    TurnCodes codes{9, 9, 9, 9, 9};
    EXPECT_FALSE(readColouring(text, codes)) << text;
    EXPECT_EQ(codes, (TurnCodes{9, 9, 9, 9, 9})) << text;
  }
  TurnCodes codes{};
  EXPECT_FALSE(readColouring(std::string("33\0"
                                         "13",
                                         5),
                             codes));  // a NUL byte
}

TEST(ColouringText, PrintsWhatItReadsForEveryColouring) {
  for (int key = 0; key < kColourings; ++key) {
    const TurnCodes codes = colouringOf(static_cast<std::uint8_t>(key));
    const std::string text = colouringText(codes);
    TurnCodes read{};
    ASSERT_TRUE(readColouring(text, read)) << text;
    EXPECT_EQ(read, codes) << text;
  }
  EXPECT_EQ(colouringText({3, 3, 2, 1, 3}), "33213");
}

TEST(ColouringText, OnlyEveryLetterGreenIsTheAnswer) {
  int won = 0;
  for (int key = 0; key < kColourings; ++key) {
    const TurnCodes codes = colouringOf(static_cast<std::uint8_t>(key));
    if (allGreen(codes)) {
      ++won;
      EXPECT_EQ(colouringText(codes), "11111");
    }
  }
  EXPECT_EQ(won, 1);
}

}  // namespace

}  // namespace fiveletter
