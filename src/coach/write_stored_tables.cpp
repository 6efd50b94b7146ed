#include "coach/write_stored_tables.h"

#include <fstream>
#include <iterator>

#include "coach/stored_openings.h"
#include "coach/stored_tables_text.h"
#include "game/parallel.h"
#include "guessloop/load_ordered.h"
#include "progress/progress_line.h"
#include "words/live_words.h"

namespace fiveletter {

namespace {

constexpr const char* kName = "fiveletter_stored_tables: ";

bool readText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return in.good() || in.eof();
}

bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return !out.fail();
}

// Every set of rules kept, searched on every thread, saying on `err` which.
std::vector<SearchedOpening> searchAll(const ColourTable& set, std::ostream& err,
                                       bool progressShown) {
  std::vector<SearchedOpening> searched;
  for (const StoredRules& stored : storedRules()) {
    err << kName << stored.what << ": the best first guess, then each second\n";
    {
      ProgressLine progress(err, progressShown);
      searched.push_back(
          searchOpening(set, stored.rules, machineThreads(), progress.callback()));
    }
    const SearchedOpening& found = searched.back();
    err << kName << stored.what << ": " << found.guess << ", " << found.cost.lost
        << " lost, " << found.cost.guesses << " guesses\n";
  }
  return searched;
}

// Reads both files, rewrites them for `set`, and writes them back only when
// both could be rewritten.
int rewriteFiles(const std::string& folder, const ColourTable& set, std::ostream& err,
                 bool progressShown) {
  const std::string openingsPath = folder + "/stored_openings.cpp";
  const std::string secondsPath = folder + "/stored_seconds.cpp";
  std::string openings, seconds;
  if (!readText(openingsPath, openings) || !readText(secondsPath, seconds)) {
    err << kName << "can't read " << openingsPath << " and " << secondsPath << "\n";
    return 1;
  }
  const std::vector<SearchedOpening> searched = searchAll(set, err, progressShown);
  if (!rewriteOpenings(openings, listHash(set.words), searched) ||
      !rewriteSeconds(seconds, searched)) {
    err << kName << "the tables to rewrite are not found in " << folder << "\n";
    return 1;
  }
  if (!writeText(openingsPath, openings) || !writeText(secondsPath, seconds)) {
    err << kName << "can't write into " << folder << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int writeStoredTables(const std::vector<std::string>& args, std::ostream& err,
                      bool progressShown) {
  if (args.size() != 2) {
    err << "Usage: fiveletter_stored_tables WORD_LIST SOURCE_FOLDER\n"
           "  rewrites SOURCE_FOLDER/stored_openings.cpp and stored_seconds.cpp\n";
    return 2;
  }
  FiveWords ordered;
  if (loadOrdered(args[0], ordered) != WordListStatus::kLoaded ||
      countLiveWords(ordered) == 0) {
    err << kName << "can't read a word list from " << args[0] << "\n";
    return 1;
  }
  const ColourTable set = makeColourTable(ordered, nullptr, {}, machineThreads());
  return rewriteFiles(args[1], set, err, progressShown);
}

}  // namespace fiveletter
