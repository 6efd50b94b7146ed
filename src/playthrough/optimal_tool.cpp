#include "playthrough/optimal_tool.h"

#include <algorithm>
#include <string>
#include <vector>

#include "optimal/optimal_search.h"
#include "playthrough/playthrough_tool.h"
#include "playthrough/print_table.h"
#include "progress/progress_line.h"

namespace fiveletter {

namespace {

// A word the answers hold twice, or the empty string. Each game of the search
// is a different word: its bounds count distinct answers.
std::string repeatedAnswer(const ColourTable& set) {
  std::vector<std::string> answers = set.answers;
  std::sort(answers.begin(), answers.end());
  const auto twice = std::adjacent_find(answers.begin(), answers.end());
  return twice == answers.end() ? std::string() : *twice;
}

// The row's name: the first guess, then how the search played after it.
std::string rowName(const PlaythroughRequest& request, const std::string& first) {
  std::string name = first + " + optimal";
  if (request.rules.turns != kTurns) {
    name += " within " + std::to_string(request.rules.turns);
  }
  return request.rules.hard ? name + ", hard" : name;
}

}  // namespace

int runOptimal(const PlaythroughRequest& request, const ColourTable& set,
               const SearchOptions& options, bool progress, std::ostream& out,
               std::ostream& err) {
  const std::string twice = repeatedAnswer(set);
  if (!twice.empty()) {
    err << kTool << "--optimal: the answers hold " << twice
        << " twice; the search plays each word once\n";
    return 2;
  }
  OptimalSearch search(set, request.rules, threadsOf(options));
  int first = set.guessId(request.first);
  if (request.first.empty()) {
    ProgressLine line(err, progress);
    first = search.bestFirst(line.callback()).guess;
  }
  printTableHeader(out);
  printRow(out, rowName(request, set.guesses[static_cast<std::size_t>(first)]),
           search.play(first));
  return 0;
}

}  // namespace fiveletter
