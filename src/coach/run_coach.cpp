#include "coach/run_coach.h"

#include <string>
#include <utility>
#include <vector>

#include "coach/coach_options.h"
#include "coach/coach_session.h"
#include "coach/converse.h"
#include "coach/read_pool.h"
#include "datafiles/data_file.h"
#include "game/turns.h"
#include "progress/progress_line.h"
#include "words/list_report.h"
#include "words/live_words.h"
#include "words/read_five_words.h"

namespace fiveletter {

namespace {

// The file to read: the one an option names, or else the one of `name`
// found in `folders`; empty when none is.
std::string fileToRead(const std::string& named, const char* name,
                       const DataFolders& folders) {
  return named.empty() ? findDataFile(name, folders) : named;
}

// Loads the list into `ordered`, less the lines that hold no word the game
// takes; false, after saying why on `err`, when it cannot be played.
bool loadList(const std::string& path, FiveWords& ordered, std::ostream& err) {
  LeftOut leftOut;
  const WordListStatus status = readCoachList(path, ordered, leftOut);
  return reportListLoad(
      ListSpeaker::kCoach,
      {path, status, countLiveWords(ordered), leftOutText(path, leftOut)}, err);
}

// The pool's words, none when it was not found or cannot be read.
std::vector<std::string> loadPool(const std::string& path, const FiveWords& ordered,
                                  std::ostream& err) {
  std::vector<std::string> pool;
  LeftOut leftOut;
  if (!path.empty() && !readPoolFile(path, ordered, pool, leftOut)) {
    err << "Can't read the pool " << path
        << ": answers outside the list won't be found.\n";
  }
  err << leftOutText(path, leftOut);
  return pool;
}

// Loads the list and the pool, of the options or found in `folders`; false,
// after saying why, when no list can be played. The coach plays on without
// the pool, after saying what that costs.
bool loadFiles(const CoachOptions& options, const DataFolders& folders,
               FiveWords& ordered, std::vector<std::string>& pool, std::ostream& err) {
  const std::string list = fileToRead(options.listPath, kWordListName, folders);
  if (list.empty()) {
    err << listNotFoundText(ListSpeaker::kCoach, placesLooked(folders));
    return false;
  }
  if (!loadList(list, ordered, err)) {
    return false;
  }
  const std::string poolFile = fileToRead(options.poolPath, kPoolName, folders);
  if (poolFile.empty()) {
    err << "No " << kPoolName << " " << placesLooked(folders)
        << ": answers outside the list won't be found; give one with --pool FILE.\n";
  }
  pool = loadPool(poolFile, ordered, err);
  return true;
}

void greet(const OptimalRules& rules, std::ostream& out) {
  out << "Type each guess and its colours, like slate 33213 "
         "(1 green, 2 yellow, 3 grey), or help.\n";
  if (rules.hard) {
    out << "Hard mode: every guess keeps the letters found so far.\n";
  }
  if (rules.turns < kTurns) {
    out << "Every game to be won within " << rules.turns
        << (rules.turns == 1 ? " guess.\n" : " guesses.\n");
  }
}

}  // namespace

int runCoach(const std::vector<std::string>& args, const DataFolders& folders,
             std::istream& in, std::ostream& out, std::ostream& err, bool progressShown) {
  CoachOptions options;
  std::string error;
  if (!parseCoachOptions(args, options, error)) {
    err << "fiveletter-coach: " << error << "\nTry 'fiveletter-coach --help'.\n";
    return 2;
  }
  if (options.action != CoachOptions::Action::kPlay) {
    out << (options.action == CoachOptions::Action::kHelp
                ? coachUsage()
                : "fiveletter-coach " FIVELETTER_VERSION "\n");
    return 0;
  }
  FiveWords ordered;
  std::vector<std::string> pool;
  if (!loadFiles(options, folders, ordered, pool, err)) {
    return 1;
  }
  CoachSession session(ordered, std::move(pool), options.rules);
  greet(options.rules, out);
  {
    ProgressLine progress(err, progressShown);
    session.settleFirst(progress.callback());
  }
  session.showFirst(out);
  if (progressShown) {
    session.showProgressOn(err);
  }
  converse(session, in, out);
  return 0;
}

}  // namespace fiveletter
