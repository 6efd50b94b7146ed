/*
 * Feeds one set of inputs to both overloads of readFiveWords, first as a string stream and then as
 * a file in a scratch folder, and expects the same status and slots from each. The large inputs
 * are built by manyWords, whose six-byte lines let the cases place a word or the end of a file at
 * a chosen byte. The remaining tests cover how far the input is read once the table is full, the
 * lookup in the current folder, and input that is missing, is a folder or fails while being read.
 */
#include "words/read_five_words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/case_name.h"
#include "testing/failing_source.h"
#include "testing/scratch_folder.h"
#include "words/word_lines.h"

namespace fiveletter {

namespace {

namespace fs = std::filesystem;

// `count` distinct five-letter lines, each ending with a line feed.
std::string manyWords(std::size_t count) {
  // The words must differ because the loader blanks a repeated one, which would leave gaps in a
  // list meant to fill every slot.
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    std::string word = "aaaaa";
    // Writes i in base 26 with a as 0, last letter first: 681 is 1 * 676 + 0 * 26 + 5, which gives
    // aabaf. Testing p before decrementing it lets the unsigned index run from 4 down to 0 and
    // stop.
    for (std::size_t n = i, p = 5; p-- > 0; n /= 26) {
      word[p] = static_cast<char>('a' + n % 26);
    }
    // Each line is exactly six bytes, which the offsets into kFullFile and the 4096-byte cases
    // rely on.
    text += word + "\n";
  }
  return text;
}

struct ReadCase {
  const char* name;
  std::string file;
  WordListStatus status;
  // Slots not listed are not compared, so an empty list checks the status alone; an empty word
  // expects a blank slot.
  std::vector<std::pair<std::size_t, std::string>> slots;  // slot, expected word
};

void expectSlots(const FiveWords& table, const ReadCase& c) {
  for (const auto& [slot, word] : c.slots) {
    EXPECT_EQ(table[slot], word) << "slot " << slot;
  }
}

class ReadFiveWordsTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadFiveWordsTest, FillsSlotsInFileOrderFromAStream) {
  std::istringstream newfile(GetParam().file);
  // The loader needs a blank table, and a default FiveWords holds only empty strings.
  FiveWords table;
  EXPECT_EQ(readFiveWords(table, newfile), GetParam().status);
  expectSlots(table, GetParam());
}

TEST_P(ReadFiveWordsTest, FillsSlotsInFileOrderFromAFile) {
  const ScratchFolder folder;
  const std::string path = (folder.path() / kWordListName).string();
  // Binary mode keeps Windows from turning each line feed into two bytes. The temporary stream is
  // closed at the end of this statement, so the size check and the loader see the whole file.
  std::ofstream(path, std::ios::binary) << GetParam().file;
  // Stops the test here if the bytes on disk differ in number, since the cases around byte 4096
  // would then test something else.
  ASSERT_EQ(fs::file_size(path), GetParam().file.size());
  FiveWords table;
  EXPECT_EQ(readFiveWords(table, path.c_str()), GetParam().status);
  expectSlots(table, GetParam());
}

// Files whose end falls just before, at and after the loader's 4096-byte
// reads: 682 lines of six bytes, then a last line of 3, 4 or 5 bytes.
const std::string k682Lines = manyWords(682);
// A list that fills every slot, and the word of its last slot.
const std::string kFullFile = manyWords(kTableSize);
// The word of slot s starts at byte 6 * s, so slot 2310 starts at byte 13860; taking 5 bytes
// leaves out the line feed.
const std::string kLastWord = kFullFile.substr(6 * (kTableSize - 1), 5);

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
    {"EveryCarriageReturnRemoved",
     "crane\r\r\n",
     WordListStatus::kLoaded,
     {{0, "crane"}}},
    {"BlanksAroundWords",
     " crane\nslate \t\n\v\f \r\n\tgeese\f\nfu zzy\n",
     WordListStatus::kLoaded,
     {{0, "crane"}, {1, "slate"}, {2, ""}, {3, "geese"}, {4, "fu zzy"}}},
    {"ByteOrderMark",
     "\xEF\xBB\xBF"
     "crane\n\xEF\xBB\xBF"
     "slate\n",
     WordListStatus::kLoaded,
     {{0, "crane"},
      {1,
       "\xEF\xBB\xBF"
       "slate"}}},  // only at the start of the file
    {"ByteOrderMarkAndBlanks",
     "\xEF\xBB\xBF  crane\n",
     WordListStatus::kLoaded,
     {{0, "crane"}}},
    {"WordListedTwice",
     "crane\nslate\n crane\r\ngeese\ncrane\n",
     WordListStatus::kLoaded,
     {{0, "crane"}, {1, "slate"}, {2, ""}, {3, "geese"}, {4, ""}}},
    {"ControlZIsAByte",
     "crane\n\x1a\nslate\x1a\ngeese\n",
     WordListStatus::kLoaded,
     {{0, "crane"}, {1, "\x1a"}, {2, "slate\x1a"}, {3, "geese"}}},
    {"StoredAsRead",
     "CRANE\nSlate\nab\ncranes\n",
     WordListStatus::kLoaded,
     {{0, "CRANE"}, {1, "Slate"}, {2, "ab"}, {3, "cranes"}}},
    {"File4095Bytes",
     k682Lines + "xyz",
     WordListStatus::kLoaded,
     {{681, "aabaf"}, {682, "xyz"}}},
    {"File4096Bytes",
     k682Lines + "wxyz",
     WordListStatus::kLoaded,
     {{682, "wxyz"}, {683, ""}}},
    {"File4097Bytes",
     k682Lines + "vwxyz",
     WordListStatus::kLoaded,
     {{682, "vwxyz"}, {683, ""}}},
    {"WordAcrossByte4096",
     k682Lines + "zzzzz\nzzzzy\n",
     WordListStatus::kLoaded,
     {{682, "zzzzz"}, {683, "zzzzy"}, {684, ""}}},
    {"FullFile",
     kFullFile,
     WordListStatus::kLoaded,
     {{0, "aaaaa"}, {kTableSize - 1, kLastWord}}},
    {"FullFileWithoutLastLineFeed",
     kFullFile.substr(0, 6 * kTableSize - 1),
     WordListStatus::kLoaded,
     {{kTableSize - 1, kLastWord}}},
    {"BlankLinesAfterFullFileAreNotText",
     kFullFile + "\n\r\n\n",
     WordListStatus::kLoaded,
     {}},
    {"OverlongFile",
     manyWords(kTableSize + 3),
     WordListStatus::kLoadedWithExtraLines,
     {{kTableSize - 1, kLastWord}}},
    {"TextAfterBlankExtraLines",
     kFullFile + "\n\nzzzzz",
     WordListStatus::kLoadedWithExtraLines,
     {}},
    {"OneCharacterLineAfterFullFile",
     kFullFile + "x\n",
     WordListStatus::kLoadedWithExtraLines,
     {{kTableSize - 1, kLastWord}}},
    {"OneCharacterAfterFullFileWithoutLineFeed",
     kFullFile + " x",
     WordListStatus::kLoadedWithExtraLines,
     {}},
    // A line of any length: its text is cut, so it is no five-letter word.
    {"LongLine",
     "crane\n" + std::string(1 << 20, 'q') + "\nslate\n",
     WordListStatus::kLoaded,
     {{0, "crane"}, {1, std::string(kMaxWordBytes, 'q') + "..."}, {2, "slate"}}},
    {"LongLineAfterFullFile",
     kFullFile + std::string(1 << 20, 'q'),
     WordListStatus::kLoadedWithExtraLines,
     {{kTableSize - 1, kLastWord}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadFiveWordsTest, testing::ValuesIn(kCases), CaseName());

TEST(ReadFiveWords, ReadsPastTheLastSlotOnlyUpToText) {
  std::istringstream newfile(kFullFile + "\n \r\n\tx" + std::string(1 << 20, 'q'));
  FiveWords table;
  EXPECT_EQ(readFiveWords(table, newfile), WordListStatus::kLoadedWithExtraLines);
  // The five bytes after the full list are a line feed, a space, a carriage return, a line feed
  // and a tab, so the position expected is that of x: seen, but not consumed.
  EXPECT_EQ(newfile.tellg(), static_cast<std::streamoff>(kFullFile.size() + 5));
}

// Runs the file-opening loader in a scratch folder of its own.
class ReadFiveWordsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // Saved before the change below, because the current folder belongs to the whole process and
    // later tests would otherwise run in the scratch folder.
    home_ = fs::current_path();
    fs::current_path(scratch_.path());
  }
  // GoogleTest calls this before the fixture's members are destroyed, so the process has left the
  // scratch folder by the time scratch_ goes away.
  void TearDown() override { fs::current_path(home_); }
  fs::path home_;
  ScratchFolder scratch_;
};

TEST_F(ReadFiveWordsFileTest, ReadsTheFileInTheCurrentFolder) {
  // Written in text mode, so on Windows the lines end in CR LF; the loader trims the carriage
  // return and the words come out the same.
  std::ofstream(kWordListName) << "crane\nslate\n";
  FiveWords table;
  EXPECT_EQ(readFiveWords(table, kWordListName), WordListStatus::kLoaded);
  EXPECT_EQ(table[0], "crane");
  EXPECT_EQ(table[1], "slate");
}

TEST_F(ReadFiveWordsFileTest, MissingFileIsUnreadable) {
  FiveWords table;
  EXPECT_EQ(readFiveWords(table, kWordListName), WordListStatus::kUnreadable);
  // The loader returns before touching the table when the file does not open.
  EXPECT_EQ(table[0], "");
}

TEST_F(ReadFiveWordsFileTest, FolderIsUnreadable) {
  fs::create_directory(kWordListName);
  FiveWords table;
  // Some platforms open a folder and fail only at the first read, so this status may come from
  // either opened() or failed() in the loader.
  EXPECT_EQ(readFiveWords(table, kWordListName), WordListStatus::kUnreadable);
}

TEST(ReadFiveWords, StreamThatGoesBadIsUnreadable) {
  // The loader checks bad() only after textFollows, so a failure counts even when words are
  // already stored or, as with kFullFile, when there are enough of them to fill the table.
  for (const std::string& good :
       {std::string(), std::string("crane\n"), std::string("crane\nsla"), kFullFile}) {
    FailingSource source(good);
    std::istream newfile(&source);
    FiveWords table;
    EXPECT_EQ(readFiveWords(table, newfile), WordListStatus::kUnreadable) << good.size();
  }
}

}  // namespace

}  // namespace fiveletter
