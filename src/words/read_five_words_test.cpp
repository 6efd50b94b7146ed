#include "words/read_five_words.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "testing/case_name.h"

namespace {

namespace fs = std::filesystem;

// `count` distinct five-letter lines, each ending with a line feed.
std::string manyWords(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    std::string word = "aaaaa";
    for (std::size_t n = i, p = 5; p-- > 0; n /= 26) {
      word[p] = static_cast<char>('a' + n % 26);
    }
    text += word + "\n";
  }
  return text;
}

struct ReadCase {
  const char* name;
  std::string file;
  WordListStatus status;
  std::vector<std::pair<std::size_t, std::string>> slots;  // slot, expected word
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadFiveWordsTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadFiveWordsTest, FillsSlotsInFileOrder) {
  const ReadCase& c = GetParam();
  std::istringstream newfile(c.file);
  FiveWords table;
  EXPECT_EQ(readFiveWords(table, newfile), c.status);
  for (const auto& [slot, word] : c.slots) {
    EXPECT_EQ(table[slot], word) << "slot " << slot;
  }
}

const ReadCase kCases[] = {
    {"Empty", "", WordListStatus::kLoaded, {{0, ""}, {kTableSize - 1, ""}}},
    {"ShortFile",
     "crane\nslate\n",
     WordListStatus::kLoaded,
     {{0, "crane"}, {1, "slate"}, {2, ""}}},
    {"BlankLineGivesBlankSlot",
     "a1\na2\na3\na4\na5\na6\na7\na8\na9\n\nb1\n",
     WordListStatus::kLoaded,
     {{8, "a9"}, {9, ""}, {10, "b1"}}},
    {"LastLineWithoutLineFeed",
     "crane\nslate",
     WordListStatus::kLoaded,
     {{1, "slate"}, {2, ""}}},
    {"CrLfLines",
     "crane\r\nslate\r\n\r\nalert\r",
     WordListStatus::kLoaded,
     {{0, "crane"}, {1, "slate"}, {2, ""}, {3, "alert"}}},
    {"OnlyOneCarriageReturnRemoved",
     "crane\r\r\n",
     WordListStatus::kLoaded,
     {{0, "crane\r"}}},
    {"StoredAsRead",
     "CRANE\nSlate\nab\ncranes\n",
     WordListStatus::kLoaded,
     {{0, "CRANE"}, {1, "Slate"}, {2, "ab"}, {3, "cranes"}}},
    {"FullFile",
     manyWords(kTableSize),
     WordListStatus::kLoaded,
     {{0, "aaaaa"},
      {kTableSize - 1, manyWords(kTableSize).substr(6 * (kTableSize - 1), 5)}}},
    {"FullFileWithoutLastLineFeed",
     manyWords(kTableSize).substr(0, 6 * kTableSize - 1),
     WordListStatus::kLoaded,
     {{kTableSize - 1, manyWords(kTableSize).substr(6 * (kTableSize - 1), 5)}}},
    {"BlankLinesAfterFullFileAreNotText",
     manyWords(kTableSize) + "\n\r\n\n",
     WordListStatus::kLoaded,
     {}},
    {"OverlongFile",
     manyWords(kTableSize + 3),
     WordListStatus::kLoadedWithExtraLines,
     {{kTableSize - 1, manyWords(kTableSize).substr(6 * (kTableSize - 1), 5)}}},
    {"TextAfterBlankExtraLines",
     manyWords(kTableSize) + "\n\nzzzzz",
     WordListStatus::kLoadedWithExtraLines,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadFiveWordsTest, testing::ValuesIn(kCases), CaseName());

// Runs the file-opening loader in a scratch folder of its own.
class ReadFiveWordsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    // A new folder of a name no other run has taken: create_directory fails
    // on a name that exists, so the loop tries the next.
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    for (long long n = 0; scratch_.empty(); ++n) {
      const fs::path name =
          fs::temp_directory_path() /
          ("fiveletter-" + std::to_string(tick) + "-" + std::to_string(n));
      if (fs::create_directory(name)) {
        scratch_ = name;
      }
    }
    fs::current_path(scratch_);
  }
  void TearDown() override {
    fs::current_path(home_);
    fs::remove_all(scratch_);
  }
  fs::path home_, scratch_;
};

TEST_F(ReadFiveWordsFileTest, ReadsTheFileInTheCurrentFolder) {
  std::ofstream(kWordListName) << "crane\nslate\n";
  FiveWords table;
  EXPECT_EQ(readFiveWords(table), WordListStatus::kLoaded);
  EXPECT_EQ(table[0], "crane");
  EXPECT_EQ(table[1], "slate");
}

TEST_F(ReadFiveWordsFileTest, MissingFileIsUnreadable) {
  FiveWords table;
  EXPECT_EQ(readFiveWords(table), WordListStatus::kUnreadable);
  EXPECT_EQ(table[0], "");
}

TEST_F(ReadFiveWordsFileTest, FolderIsUnreadable) {
  fs::create_directory(kWordListName);
  FiveWords table;
  EXPECT_EQ(readFiveWords(table), WordListStatus::kUnreadable);
}

}  // namespace
