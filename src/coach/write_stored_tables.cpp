#include "coach/write_stored_tables.h"

#include <filesystem>
#include <fstream>

#include "coach/first_guess_ranking.h"
#include "coach/stored_openings.h"
#include "coach/stored_tables_text.h"
#include "game/parallel.h"
#include "guessloop/load_ordered.h"
#include "progress/progress_line.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

constexpr const char* kName = "fiveletter_stored_tables: ";

bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return !out.fail();
}

// The opening of `stored`, searched on every thread, saying on `err` what.
SearchedOpening searchStoredOpening(OptimalSearch& search, const ColourTable& set,
                                    const StoredRules& stored, std::ostream& err,
                                    bool progressShown) {
  err << kName << stored.what << ": the best first guess, then each second\n";
  SearchedOpening found;
  {
    ProgressLine progress(err, progressShown);
    found = searchOpening(search, set, stored.rules, progress.callback());
  }
  err << kName << stored.what << ": " << found.guess << ", " << found.cost.lost
      << " lost, " << found.cost.guesses << " guesses\n";
  return found;
}

// What every guess costs first under `stored`, saying on `err` what.
std::vector<FirstCost> searchStoredFirstCosts(OptimalSearch& search,
                                              const ColourTable& set,
                                              const StoredRules& stored,
                                              std::ostream& err, bool progressShown) {
  err << kName << stored.what << ": what each of " << set.guesses.size()
      << " guesses costs first\n";
  ProgressLine progress(err, progressShown);
  return searchFirstCosts(search, set, stored.rules, progress.callback());
}

// The seconds after other first guesses that leave many words under `stored`,
// saying on `err` what.
std::vector<SearchedAfterOther> searchStoredAfterOthers(
    OptimalSearch& search, const ColourTable& set, const StoredRules& stored,
    const std::string& first, std::ostream& err, bool progressShown) {
  err << kName << stored.what << ": the best second guess where a first guess leaves "
      << kManyAnswers << " words or more and a game is lost\n";
  ProgressLine progress(err, progressShown);
  return searchAfterOthers(search, set, stored.rules, first, kManyAnswers,
                           progress.callback());
}

// Every rule set kept, searched on every thread: under each, one search finds
// the opening, then the first costs and the seconds after other first
// guesses, with what it has learnt.
std::vector<SearchedOpening> searchAll(const ColourTable& set, std::ostream& err,
                                       bool progressShown) {
  std::vector<SearchedOpening> searched;
  for (const StoredRules& stored : storedRules()) {
    OptimalSearch search(set, stored.rules, machineThreads());
    searched.push_back(searchStoredOpening(search, set, stored, err, progressShown));
    if (stored.firstCosts) {
      searched.back().firstCosts =
          searchStoredFirstCosts(search, set, stored, err, progressShown);
    }
    if (stored.manySeconds) {
      searched.back().afterOthers = searchStoredAfterOthers(
          search, set, stored, searched.back().guess, err, progressShown);
    }
  }
  return searched;
}

// Searches `set` and writes the file into `folder`, which is there.
int writeFile(const std::string& folder, const ColourTable& set, std::ostream& err,
              bool progressShown) {
  const std::string path = folder + "/" + kStoredTablesFile;
  const std::vector<SearchedOpening> searched = searchAll(set, err, progressShown);
  if (!writeText(path, storedTablesText(listHash(set.words), searched))) {
    err << kName << "can't write " << path << "\n";
    return 1;
  }
  return 0;
}

// Reads the list of `path` into `ordered`, and checks that `folder` is there,
// saying on `err` what is not.
bool readyToSearch(const std::string& path, const std::string& folder, FiveWords& ordered,
                   std::ostream& err) {
  if (loadOrdered(path, ordered) != WordListStatus::kLoaded ||
      countLiveWords(ordered) == 0) {
    err << kName << "can't read a word list from " << path << "\n";
    return false;
  }
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    err << kName << "no folder " << folder << "\n";
    return false;
  }
  return true;
}

}  // namespace

int writeStoredTables(const std::vector<std::string>& args, std::ostream& err,
                      bool progressShown) {
  if (args.size() != 2) {
    err << "Usage: fiveletter_stored_tables WORD_LIST SOURCE_FOLDER\n"
           "  writes SOURCE_FOLDER/"
        << kStoredTablesFile << " again\n"
        << kFirstGuessesUsage;
    return 2;
  }
  FiveWords ordered;
  if (!readyToSearch(args[0], args[1], ordered, err)) {
    return 1;
  }
  const ColourTable set = makeColourTable(ordered, nullptr, {}, machineThreads());
  return writeFile(args[1], set, err, progressShown);
}

}  // namespace fiveletter
