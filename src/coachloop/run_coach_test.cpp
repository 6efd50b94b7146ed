// The coach's start-up over streams: the search's progress goes to standard
// error only when asked for, and the list and pool files are read from the
// paths given.
#include "coachloop/run_coach.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "testing/scratch_folder.h"

namespace {

// Words of distinct grades, so the start-up ordering keeps file order.
const char* const kFixture =
    "fuzzy\njazzy\ncivic\ncynic\ncocoa\nmelee\ncomic\neerie\n"
    "river\nsteel\ntepid\ncoast\nslate\nocean\ncrane\n";

struct Session {
  int status;
  std::string out;
  std::string err;
};

Session run(const CoachFiles& files, const std::string& typed, bool progressShown) {
  std::istringstream in(typed);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runCoach({}, files, in, out, err, progressShown);
  return {status, out.str(), err.str()};
}

void write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(RunCoachTest, ProgressOfTheFirstSearchOnlyWhenShown) {
  const ScratchFolder folder;
  write(folder.file("list.txt"), kFixture);
  const CoachFiles files{folder.file("list.txt"), folder.file("pool.txt")};
  const Session shown = run(files, "", true);
  const Session hidden = run(files, "", false);
  EXPECT_EQ(shown.status, 0);
  EXPECT_NE(shown.err, "");
  EXPECT_EQ(hidden.err, "");
  EXPECT_EQ(shown.out, hidden.out);
  EXPECT_NE(hidden.out.find("Best first guess: crane\n"), std::string::npos);
}

TEST(RunCoachTest, ReadsThePoolFromItsPath) {
  const ScratchFolder folder;
  write(folder.file("list.txt"), kFixture);
  write(folder.file("pool.txt"), "sheep\n");
  // No list word holds an h at the second place; sheep does.
  const Session pooled =
      run({folder.file("list.txt"), folder.file("pool.txt")}, "xhxxx 31333\n", false);
  EXPECT_NE(pooled.out.find("The answer is sheep\n"), std::string::npos) << pooled.out;
  const Session none =
      run({folder.file("list.txt"), folder.file("none.txt")}, "xhxxx 31333\n", false);
  EXPECT_NE(none.out.find("No word gives those colours"), std::string::npos) << none.out;
}

TEST(RunCoachTest, AListThatCannotBeReadIsNamed) {
  const ScratchFolder folder;
  const Session missing = run({folder.file("list.txt"), ""}, "", false);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "Can't read the word list " + folder.file("list.txt") + "\n");
}

}  // namespace
