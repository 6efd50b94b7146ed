// The coach's options, alone and together, and those it refuses.
#include "coach/coach_options.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fiveletter {

namespace {

// The first row has no arguments and so checks the defaults. When an option is repeated the last
// one holds: `--within 4 --within 6` gives 6.
TEST(CoachOptionsTest, ReadsEachOptionInAnyOrder) {
  const struct {
    std::vector<std::string> args;
    int turns;
    bool hard;
  } cases[] = {{{}, 6, false},
               {{"--hard"}, 6, true},
               {{"--within", "5"}, 5, false},
               {{"--within", "5", "--hard"}, 5, true},
               {{"--hard", "--within", "1"}, 1, true},
               {{"--within", "4", "--within", "6"}, 6, false},
               // N is read as the play-through tool reads it.
               {{"--within", "05"}, 5, false}};
  for (const auto& c : cases) {
    // Made anew for each row, because the parser changes only what the arguments name: a hard mode
    // set by one row would otherwise still be on in the next.
    CoachOptions options;
    std::string error;
    ASSERT_TRUE(parseCoachOptions(c.args, options, error))
        << testing::PrintToString(c.args);
    EXPECT_EQ(options.action, CoachOptions::Action::kPlay);
    EXPECT_EQ(options.rules.turns, c.turns) << testing::PrintToString(c.args);
    EXPECT_EQ(options.rules.hard, c.hard) << testing::PrintToString(c.args);
  }
}

// Compares the whole message, so a change of wording in the parser must be made here too.
TEST(CoachOptionsTest, RefusesWhatItDoesNotKnowAndSaysWhy) {
  const std::string noSuch = ": no such option";
  const std::string limit = "--within: N is a number from 1 to 6";
  // After --within the next argument is always taken as N, so `--within --hard` is a bad limit,
  // not a missing one. `--within=5` is compared as a whole and matches no option. --hard takes no
  // value, which leaves the x after it to be refused by itself.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--within"}, limit},
      {{"--within", "0"}, limit},
      {{"--within", "7"}, limit},
      {{"--within", "55"}, limit},
      {{"--within", "x"}, limit},
      {{"--within", "--hard"}, limit},
      {{"--within=5"}, "--within=5" + noSuch},
      {{"--hard", "x"}, "x" + noSuch},
      {{"--hard", "-h"}, "-h" + noSuch},
      {{"--help", "--hard"}, "--help" + noSuch},
      {{"--hard", "--version"}, "--version" + noSuch},
      {{"--list"}, "--list: FILE is missing"},
      {{"--list", ""}, "--list: FILE is missing"},
      {{"--hard", "--pool"}, "--pool: FILE is missing"}};
  for (const auto& [args, why] : cases) {
    CoachOptions options;
    std::string error;
    EXPECT_FALSE(parseCoachOptions(args, options, error)) << testing::PrintToString(args);
    EXPECT_EQ(error, why);
  }
}

TEST(CoachOptionsTest, ReadsTheFilesAndTheActionsAlone) {
  CoachOptions options;
  std::string error;
  // The last path starts with dashes and holds a blank, to show that whatever follows --list is
  // its file.
  ASSERT_TRUE(parseCoachOptions({"--pool", "p.txt", "--hard", "--list", "--odd name"},
                                options, error));
  EXPECT_EQ(options.listPath, "--odd name");
  EXPECT_EQ(options.poolPath, "p.txt");
  EXPECT_TRUE(options.rules.hard);
  const std::pair<const char*, CoachOptions::Action> alone[] = {
      {"--help", CoachOptions::Action::kHelp},
      {"-h", CoachOptions::Action::kHelp},
      {"--version", CoachOptions::Action::kVersion}};
  for (const auto& [arg, action] : alone) {
    // Fresh each time: --help and -h give the same action, so one left over from the first would
    // hide a failure of the second.
    CoachOptions read;
    ASSERT_TRUE(parseCoachOptions({arg}, read, error)) << arg;
    EXPECT_EQ(read.action, action) << arg;
  }
}

}  // namespace

}  // namespace fiveletter
