/*
 * Checks the progress wording and the exact characters written, using a string stream in place of
 * a terminal.
 */
#include "playthrough/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(ProgressText, ShareElapsedAndTimeLeft) {
  EXPECT_EQ(progressText(0, 10, 0.2), "0% done, 0:00 elapsed");
  // A quarter done in 30 s puts the whole at 120 s, so 90 s are left.
  EXPECT_EQ(progressText(1, 4, 30), "25% done, 0:30 elapsed, about 1:30 left");
  EXPECT_EQ(progressText(2311, 2311, 754.6), "100% done, 12:35 elapsed");
  EXPECT_EQ(progressText(0, 0, 0), "100% done, 0:00 elapsed");
}

TEST(ProgressLine, RewritesOneLineAndClearsItAtTheEnd) {
  std::ostringstream out;
  {
    // The inner block destroys the line before the final check, so the clearing is part of the
    // output.
    ProgressLine line(out, true);
    line.update(1, 2);  // too soon after the start to be worth a line
    EXPECT_EQ(out.str(), "");
    line.update(2, 2);  // the end is always shown
  }
  const std::string text = "100% done, 0:00 elapsed";
  EXPECT_EQ(out.str(), "\r" + text + "\r" + std::string(text.size(), ' ') + "\r");
}

TEST(ProgressLine, WritesNothingWhenNotShown) {
  std::ostringstream out;
  {
    ProgressLine line(out, false);
    line.update(2, 2);
  }
  EXPECT_EQ(out.str(), "");
}

}  // namespace
