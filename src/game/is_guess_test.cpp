#include "game/is_guess.h"

#include <gtest/gtest.h>

#include <string>

namespace fiveletter {

namespace {

TEST(IsGuess, TakesFiveLettersFromAToZOnly) {
  for (const char* word : {"crane", "azure", "fuzzy", "aaaaa", "zzzzz"}) {
    EXPECT_TRUE(isGuess(word)) << word;
  }
  // The bytes just before a and just after z, capitals, digits, blanks, and
  // other lengths.
  for (const std::string word :
       {"`rane", "cran{", "Crane", "CRANE", "cr4ne", "cr ne", "cran", "cranes", ""}) {
    EXPECT_FALSE(isGuess(word)) << word;
  }
  EXPECT_FALSE(isGuess(std::string("cr\0ne", 5)));
  EXPECT_FALSE(isGuess("cr\xE9ne"));  // a byte past 127, negative as a char
}

}  // namespace

}  // namespace fiveletter
