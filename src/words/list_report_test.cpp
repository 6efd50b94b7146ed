// What each program says of a word list it cannot play, or plays in part:
// every speaker for every way a load goes, and a list not found.
#include "words/list_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace fiveletter {

namespace {

using Speaker = ListSpeaker;
using Status = WordListStatus;

TEST(ListReportTest, EachSpeakerSaysHowTheLoadWent) {
  const std::string dropped =
      "Left out line 2 of my.txt: it is not five letters a to z.\n";
  const struct {
    Speaker who;
    Status status;
    int liveWords;
    std::string leftOut;
    bool played;
    std::string said;
  } cases[] = {
      {Speaker::kAssistant, Status::kLoaded, 3, "", true, ""},
      {Speaker::kAssistant, Status::kLoaded, 1, "", true, ""},  // one word is a game
      {Speaker::kAssistant, Status::kUnreadable, 0, "", false, "File failed to open!\n"},
      {Speaker::kAssistant, Status::kLoaded, 0, "", false,
       "The word list fivewords.txt holds no words\n"},
      {Speaker::kAssistant, Status::kLoadedWithExtraLines, 5, "", true,
       "Only the first 2311 lines of fivewords.txt are used\n"},
      {Speaker::kPlaythrough, Status::kUnreadable, 0, "", false,
       "File failed to open!\n"},
      {Speaker::kPlaythrough, Status::kLoaded, 0, "", false,
       "The word list fivewords.txt holds no words\n"},
      {Speaker::kPlaythrough, Status::kLoadedWithExtraLines, 5, "", true,
       "Only the first 2311 lines of fivewords.txt are used\n"},
      {Speaker::kCoach, Status::kLoaded, 3, "", true, ""},
      {Speaker::kCoach, Status::kLoaded, 1, "", true, ""},
      // Nothing is said of the lines left out of a list that was not read.
      {Speaker::kCoach, Status::kUnreadable, 0, dropped, false,
       "Can't read the word list my.txt\n"},
      {Speaker::kCoach, Status::kLoaded, 0, dropped, false,
       dropped + "The word list my.txt holds no words\n"},
      {Speaker::kCoach, Status::kLoaded, 2, dropped, true, dropped},
      {Speaker::kCoach, Status::kLoadedWithExtraLines, 5, dropped, true,
       dropped + "Only the first 2311 words of my.txt are used\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    EXPECT_EQ(reportListLoad(c.who, {"my.txt", c.status, c.liveWords, c.leftOut}, out),
              c.played)
        << c.said;
    EXPECT_EQ(out.str(), c.said);
  }
}

TEST(ListReportTest, AListNotFoundIsSaidWithThePlacesLooked) {
  const std::string where = "here or in /usr/share/fiveletter";
  EXPECT_EQ(
      listNotFoundText(Speaker::kCoach, where),
      "Can't read the word list: no fivewords.txt here or in /usr/share/fiveletter; "
      "give one with --list FILE.\n");
  EXPECT_EQ(listNotFoundText(Speaker::kPlaythrough, "here"),
            "can't read the word list: no fivewords.txt here; give one with --list "
            "FILE.\n");
  // The assistant says what it says of any list it cannot read.
  EXPECT_EQ(listNotFoundText(Speaker::kAssistant, where), "File failed to open!\n");
}

}  // namespace

}  // namespace fiveletter
