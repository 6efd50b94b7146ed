// The coach's list and pool read from their lines: what is not five letters
// a to z is left out, counted with the number of its first line, and said in
// one line a file.
#include "coach/read_pool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/scratch_folder.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

TEST(ReadPoolTest, TheListLeavesOutWhatIsNoWordAndCountsItsLines) {
  // Line 3 is blank, which holds no word and is no slip; line 5 repeats
  // line 1.
  std::istringstream in("slate\nab\n\nHELLO\nslate\ncrane\ncr4ne\n");
  FiveWords ordered;
  LeftOut leftOut;
  EXPECT_EQ(readCoachList(in, ordered, leftOut), WordListStatus::kLoaded);
  EXPECT_EQ(liveWords(ordered), (std::vector<std::string>{"slate", "crane"}));
  EXPECT_EQ(leftOut.lines, 3);
  EXPECT_EQ(leftOut.first, 2);
}

TEST(ReadPoolTest, ThePoolKeepsWordsOnceAndNotThoseOfTheList) {
  std::istringstream listText("slate\n");
  FiveWords ordered;
  LeftOut none;
  ASSERT_EQ(readCoachList(listText, ordered, none), WordListStatus::kLoaded);
  std::istringstream in("\nsheep\nSHEEP\nslate\n sheep \nx\ngeese\n");
  LeftOut leftOut;
  EXPECT_EQ(readPool(in, ordered, leftOut), (std::vector<std::string>{"sheep", "geese"}));
  EXPECT_EQ(leftOut.lines, 2);
  EXPECT_EQ(leftOut.first, 3);
}

// The pool file is read byte for byte, as every word file is: a 0x1A byte,
// which would end the file in Windows text mode, ends nothing, and a folder
// is a pool that cannot be read, with every standard library.
TEST(ReadPoolTest, ThePoolFileIsReadByteForByte) {
  const ScratchFolder folder;
  const std::string path = folder.file("pool.txt");
  std::ofstream(path, std::ios::binary) << "sheep\r\n\x1a\r\ngeese\r\n";
  const FiveWords ordered{};
  std::vector<std::string> pool;
  LeftOut leftOut;
  ASSERT_TRUE(readPoolFile(path, ordered, pool, leftOut));
  EXPECT_EQ(pool, (std::vector<std::string>{"sheep", "geese"}));
  EXPECT_EQ(leftOut.lines, 1);
  EXPECT_EQ(leftOut.first, 2);
  for (const std::string& unreadable : {folder.file("none.txt"), folder.file("")}) {
    LeftOut none;
    EXPECT_FALSE(readPoolFile(unreadable, ordered, pool, none)) << unreadable;
    EXPECT_TRUE(pool.empty()) << unreadable;
    EXPECT_EQ(none.lines, 0) << unreadable;
  }
}

TEST(ReadPoolTest, OneLineSaysWhatWasLeftOut) {
  EXPECT_EQ(leftOutText("list.txt", {}), "");
  EXPECT_EQ(leftOutText("list.txt", {1, 7}),
            "Left out line 7 of list.txt: it is not five letters a to z.\n");
  EXPECT_EQ(leftOutText("list.txt", {3, 2}),
            "Left out 3 lines of list.txt that are not five letters a to z, the first at "
            "line 2.\n");
}

}  // namespace

}  // namespace fiveletter
