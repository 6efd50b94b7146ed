// The coach's start-up over streams: the search's progress goes to standard
// error only when asked for, and the list and pool files are read from the
// paths given.
#include "coach/run_coach.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/scratch_folder.h"

namespace fiveletter {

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

Session run(const std::vector<std::string>& args, const DataFolders& folders,
            const std::string& typed, bool progressShown = false) {
  std::istringstream in(typed);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runCoach(args, folders, in, out, err, progressShown);
  return {status, out.str(), err.str()};
}

void write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// --list and --pool name the files; no folder is looked in.
std::vector<std::string> files(const ScratchFolder& folder, const std::string& pool) {
  return {"--list", folder.file("list.txt"), "--pool", folder.file(pool)};
}

TEST(RunCoachTest, ProgressOfTheFirstSearchOnlyWhenShown) {
  const ScratchFolder folder;
  write(folder.file("list.txt"), kFixture);
  write(folder.file("pool.txt"), "sheep\n");
  const Session shown = run(files(folder, "pool.txt"), {}, "", true);
  const Session hidden = run(files(folder, "pool.txt"), {}, "", false);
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
  const Session pooled = run(files(folder, "pool.txt"), {}, "xhxxx 31333\n");
  EXPECT_NE(pooled.out.find("The answer is sheep\n"), std::string::npos) << pooled.out;
  const Session none = run(files(folder, "none.txt"), {}, "xhxxx 31333\n");
  EXPECT_NE(none.out.find("No word gives those colours"), std::string::npos) << none.out;
}

TEST(RunCoachTest, AListThatCannotBeReadIsNamed) {
  const ScratchFolder folder;
  const Session missing = run({"--list", folder.file("list.txt")}, {}, "");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "Can't read the word list " + folder.file("list.txt") + "\n");
}

// Without --list and --pool the files are looked for here, then in the
// installed folder; a file here wins, and what is not found is named with
// the places looked in.
TEST(RunCoachTest, LooksForTheFilesHereThenInTheInstalledFolder) {
  const ScratchFolder folder;
  const DataFolders folders{folder.file("here"), folder.file("installed")};
  const Session none = run({}, folders, "");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "Can't read the word list: no fivewords.txt here or in " +
                          folders.installed + "; give one with --list FILE.\n");
  std::filesystem::create_directory(folders.here);
  std::filesystem::create_directory(folders.installed);
  write(folders.installed + "/fivewords.txt", kFixture);
  write(folders.installed + "/fivewords-pool.txt", "sheep\n");
  const Session installed = run({}, folders, "xhxxx 31333\n");
  EXPECT_EQ(installed.status, 0);
  EXPECT_EQ(installed.err, "");
  EXPECT_NE(installed.out.find("The answer is sheep\n"), std::string::npos);
  write(folders.here + "/fivewords.txt", "slate\ncrane\n");
  const Session here = run({}, folders, "");
  EXPECT_NE(here.out.find("It wins all 2 games"), std::string::npos) << here.out;
  const Session noPool = run({}, {folders.here, ""}, "");
  EXPECT_EQ(
      noPool.err,
      "No fivewords-pool.txt here: answers outside the list won't be found; give one "
      "with --pool FILE.\n");
}

TEST(RunCoachTest, AUsageErrorIsOneLineAndWhereToLook) {
  const Session bad = run({"--within", "9"}, {}, "");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err,
            "fiveletter-coach: --within: N is a number from 1 to 6\n"
            "Try 'fiveletter-coach --help'.\n");
  const Session help = run({"--help"}, {}, "");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("Usage: fiveletter-coach ", 0), 0u) << help.out;
  const Session version = run({"--version"}, {}, "");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "fiveletter-coach " FIVELETTER_VERSION "\n");
}

}  // namespace

}  // namespace fiveletter
