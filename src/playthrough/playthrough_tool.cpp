/*
 * Takes the tool from its arguments to an exit status. playthroughMain parses, finds and loads the
 * word list, reads the answers file if one is named, and stops at the first step that fails, with
 * a message on `err`. It then calls runPlaythrough, which builds one GameSet and either hands it
 * to the optimal or assisted tool or prints the table of plain openings itself. Guesses are
 * handled as indexes into that set and turned back into words only for printing.
 */
#include "playthrough/playthrough_tool.h"

#include "game/parallel.h"
#include "gametree/game_set.h"
#include "gametree/rank_openings.h"
#include "gametree/tree_walk.h"
#include "guessloop/load_ordered.h"
#include "playthrough/assisted_tool.h"
#include "playthrough/optimal_tool.h"
#include "playthrough/print_table.h"
#include "playthrough/read_answers.h"
#include "progress/progress_line.h"
#include "words/list_report.h"
#include "words/live_words.h"
#include "words/read_five_words.h"

namespace fiveletter {

namespace {

using Mode = PlaythroughRequest::Mode;

// Turns guess ids back into the opening as typed, such as crane,light. Each id must come from this
// same set, since it indexes set.guesses directly.
std::string named(const GameSet& set, const std::vector<int>& opening) {
  std::vector<std::string> words;
  for (int guess : opening) {
    words.push_back(set.guesses[static_cast<std::size_t>(guess)]);
  }
  return joined(words);
}

// Gathers the words typed in the request, in order and with repeats, so that makeGameSet knows
// them even when they are not on the list. A guess left out here might have no id when the opening
// is looked up later.
std::vector<std::string> everyGuess(const PlaythroughRequest& request) {
  std::vector<std::string> guesses;
  for (const Opening& opening : request.openings) {
    guesses.insert(guesses.end(), opening.begin(), opening.end());
  }
  if (!request.first.empty()) {
    guesses.push_back(request.first);
  }
  return guesses;
}

// Ranks pairs for kPairs and next guesses for any other mode, so the caller must have dealt with
// the other modes first.
std::vector<RankedOpening> ranked(const PlaythroughRequest& request, const GameSet& set,
                                  const SearchOptions& options, bool progress,
                                  std::ostream& err) {
  if (request.mode == Mode::kPairs) {
    // A named local, so that it outlives the search that reports through its callback.
    ProgressLine line(err, progress);
    return rankPairs(set, request.count, options, line.callback());
  }
  const Opening none;
  // Without an opening the empty one is used, which ranks first guesses. `none` is a named object
  // so that the reference stays valid during the call.
  const Opening& opening = request.openings.empty() ? none : request.openings[0];
  return rankNextGuesses(set, set.guessIds(opening), request.count, options);
}

// Loads and orders the list; false, after the assistant's own message, when
// it cannot be played.
bool loadList(const std::string& listPath, FiveWords& ordered, std::ostream& err) {
  // Loading comes in a statement of its own because the report counts the live words of the filled
  // table.
  const WordListStatus status = loadOrdered(listPath, ordered);
  return reportListLoad(ListSpeaker::kPlaythrough,
                        {listPath, status, countLiveWords(ordered), ""}, err);
}

// Reads the answers file; returns the exit status on failure, else 0.
int loadAnswers(const std::string& path, std::vector<std::string>& answers,
                std::ostream& err) {
  std::size_t badLine = 0;
  switch (readAnswers(path, answers, badLine)) {
    case AnswersStatus::kRead:
      return 0;
    case AnswersStatus::kUnreadable:
      err << kTool << "cannot read the answers file " << path << "\n";
      return 1;
    case AnswersStatus::kEmpty:
      err << kTool << "the answers file " << path << " holds no word\n";
      return 1;
    case AnswersStatus::kBadLine:
      // Leaves the switch for the message below, the one case where badLine is used.
      break;
  }
  err << kTool << path << " line " << badLine
      << ": an answer is five lower-case letters a to z\n";
  // A bad line counts as a usage error, like a bad argument, hence 2 and not 1.
  return 2;
}

}  // namespace

int runPlaythrough(const PlaythroughRequest& request, const FiveWords& ordered,
                   const std::vector<std::string>* answers, const SearchOptions& options,
                   bool progress, std::ostream& out, std::ostream& err) {
  // Built once and shared by every opening, so the ids mean the same word throughout the run.
  const GameSet set =
      makeGameSet(ordered, answers, everyGuess(request), threadsOf(options));
  // The delegated modes return before the header below is printed, so it never precedes their
  // output.
  if (request.mode == Mode::kOptimal) {
    return runOptimal(request, set, options, progress, out, err);
  }
  if (isAssistedRequest(request)) {
    return runAssisted(request, set, options, progress, out, err);
  }
  printTableHeader(out);
  if (request.mode == Mode::kRows) {
    TreeWalker walker(set);
    for (const Opening& opening : request.openings) {
      const std::vector<int> ids = set.guessIds(opening);
      // A fresh tally for each opening, or the games of one row would be added to the next.
      Tally tally;
      walker.playOpening(ids, tally);
      printRow(out, named(set, ids), tally);
    }
    return 0;
  }
  for (const RankedOpening& opening : ranked(request, set, options, progress, err)) {
    printRow(out, named(set, opening.opening), opening.tally);
  }
  return 0;
}

int playthroughMain(const std::vector<std::string>& args, const ToolPlaces& places,
                    std::ostream& out, std::ostream& err, bool progress) {
  PlaythroughRequest request;
  std::string error;
  if (!parseArguments(args, request, error)) {
    err << kTool << error << "\nTry '" << places.name << " --help'.\n";
    return 2;
  }
  // Answered before any file is looked for, so --help works without a word list.
  if (request.mode == Mode::kHelp) {
    out << playthroughUsage();
    return 0;
  }
  // The folders are searched only when --list is absent; a path given there is used as it stands.
  const std::string listPath = request.listPath.empty()
                                   ? findDataFile(kWordListName, places.folders)
                                   : request.listPath;
  if (listPath.empty()) {
    err << kTool
        << listNotFoundText(ListSpeaker::kPlaythrough, placesLooked(places.folders));
    return 1;
  }
  FiveWords ordered;
  if (!loadList(listPath, ordered, err)) {
    return 1;
  }
  // Declared here because runPlaythrough gets a pointer to it.
  std::vector<std::string> answers;
  if (!request.answersPath.empty()) {
    const int status = loadAnswers(request.answersPath, answers, err);
    if (status != 0) {
      return status;
    }
  }
  // Null, not an empty vector, tells runPlaythrough to play the live words of the list.
  return runPlaythrough(request, ordered,
                        request.answersPath.empty() ? nullptr : &answers,
                        SearchOptions{machineThreads()}, progress, out, err);
}

}  // namespace fiveletter
