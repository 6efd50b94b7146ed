#include "progress/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fiveletter {

namespace {

TEST(ProgressText, ShareElapsedAndTimeLeft) {
  EXPECT_EQ(progressText(0, 10, 0.2), "0% done, 0:00 elapsed");
  EXPECT_EQ(progressText(1, 4, 30), "25% done, 0:30 elapsed, about 1:30 left");
  EXPECT_EQ(progressText(2311, 2311, 754.6), "100% done, 12:35 elapsed");
  EXPECT_EQ(progressText(0, 0, 0), "100% done, 0:00 elapsed");
}

TEST(ProgressLine, RewritesOneLineAndClearsItAtTheEnd) {
  std::ostringstream out;
  {
    ProgressLine line(out, true, std::chrono::hours(1));
    line.update(1, 2);  // too soon after the start to be worth a line
    EXPECT_EQ(out.str(), "");
    line.update(2, 2);  // the end is always shown
  }
  const std::string text = "100% done, 0:00 elapsed";
  EXPECT_EQ(out.str(), "\r" + text + "\r" + std::string(text.size(), ' ') + "\r");
}

TEST(ProgressLine, BlanksWhatALongerLineLeft) {
  std::ostringstream out;
  ProgressLine line(out, true, std::chrono::milliseconds(0));
  line.update(1, 200000);
  const std::string first = out.str();
  out.str("");
  line.update(200000, 200000);
  const std::string last = "\r100% done, 0:00 elapsed";
  ASSERT_GT(first.size(), last.size());
  EXPECT_EQ(out.str(), last + std::string(first.size() - last.size(), ' '));
}

// Nothing at all, not even the end, within the quiet time.
TEST(ProgressLine, AWaitShorterThanTheQuietTimeShowsNothing) {
  std::ostringstream out;
  {
    ProgressLine line(out, true, std::chrono::milliseconds(0), std::chrono::hours(1));
    line.update(1, 2);
    line.update(2, 2);
  }
  EXPECT_EQ(out.str(), "");
}

TEST(ProgressLine, WritesNothingWhenNoLineWasDrawn) {
  // Nothing to clear when closing: no line was ever written.
  const struct {
    const char* name;
    bool shown;
    std::size_t done;  // the one update, of 2 in all; 0 for none
  } cases[] = {
      {"not shown, updated to the end", false, 2},
      {"shown, never updated", true, 0},
      {"shown, updated too soon to draw", true, 1},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    {
      ProgressLine line(out, c.shown, std::chrono::hours(1));
      if (c.done > 0) {
        line.update(c.done, 2);
      }
    }
    EXPECT_EQ(out.str(), "") << c.name;
  }
}

}  // namespace

}  // namespace fiveletter
