/*
 * Starts the coach and hands over to the conversation. Options are parsed before any file is read,
 * so a bad option gives status 2 even when the list is missing. The list is loaded next, then the
 * session is built from it and the pool, the first guess is settled and shown, and converse
 * answers the typed lines.
 */
#include "coachloop/run_coach.h"

#include <string>

#include "coachloop/coach_options.h"
#include "coachloop/coach_session.h"
#include "coachloop/converse.h"
#include "coachloop/read_pool.h"
#include "guessloop/load_ordered.h"
#include "guessloop/turns.h"
#include "playthrough/progress_line.h"
#include "words/live_words.h"

namespace {

// Loads the list into `ordered`; false, after saying why on `err`, when it
// cannot be played.
bool loadList(const std::string& path, FiveWords& ordered, std::ostream& err) {
  const WordListStatus status = loadOrdered(path, ordered);
  if (status == WordListStatus::kUnreadable) {
    err << "Can't read the word list " << path << "\n";
    return false;
  }
  // A file that was read but holds no live word is refused too, with its own message.
  if (countLiveWords(ordered) == 0) {
    err << "The word list " << path << " holds no words\n";
    return false;
  }
  // Extra lines only bring a warning, and the list is still used.
  if (status == WordListStatus::kLoadedWithExtraLines) {
    err << "Only the first " << kTableSize << " words of " << path << " are used\n";
  }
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

int runCoach(const std::vector<std::string>& args, const CoachFiles& files,
             std::istream& in, std::ostream& out, std::ostream& err, bool progressShown) {
  // Help counts only as the sole argument; beside others it goes to the parser.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << coachUsage();
    return 0;
  }
  OptimalRules rules;
  std::string error;
  if (!parseCoachOptions(args, rules, error)) {
    err << "fiveletter-coach: " << error << "\n" << coachUsage();
    return 2;
  }
  FiveWords ordered;
  if (!loadList(files.list, ordered, err)) {
    return 1;
  }
  // The list must be loaded by now, since readPool leaves out words live in it.
  CoachSession session(ordered, readPool(files.pool, ordered), rules);
  greet(rules, out);
  {
    // Scoped so that the progress line is gone before showFirst writes.
    ProgressLine progress(err, progressShown);
    session.settleFirst(progress.callback());
  }
  session.showFirst(out);
  converse(session, in, out);
  return 0;
}
