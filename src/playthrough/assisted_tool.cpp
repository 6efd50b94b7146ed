/*
 * Answers the requests about books and coaching by running the matching search and printing its
 * result as tables. runAssisted picks the printer from the mode, and a request in no book or
 * coached mode goes to printCoach, which alone can fail and return 1. Results go to out, while
 * progress and refusals go to err, so the tables stay free of both.
 */
#include "playthrough/assisted_tool.h"

#include <string>
#include <vector>

#include "assisted/book.h"
#include "assisted/coached.h"
#include "assisted/games_after.h"
#include "assisted/rank_guesses.h"
#include "game/colouring.h"
#include "game/colouring_text.h"
#include "playthrough/playthrough_tool.h"
#include "playthrough/print_table.h"
#include "progress/progress_line.h"

namespace fiveletter {

namespace {

using Mode = PlaythroughRequest::Mode;

const std::string& word(const GameSet& set, int guess) {
  return set.guesses[static_cast<std::size_t>(guess)];
}

std::string bookName(const GameSet& set, int first) {
  return word(set, first) + " + book";
}

// The first table has a row for each colouring in the book, and the second sums up the whole book
// in one row. For crane on the tiny list, the colouring row covers 7 answers, 5 won and 2 lost,
// while the last row counts 8 games, as crane itself wins on the first guess.
void printBook(const GameSet& set, const Book& book, std::ostream& out) {
  out << "| colours | answers | second guess | won | lost |\n|---|---|---|---|---|\n";
  for (const BookRow& row : book.rows) {
    out << "| " << colouringText(colouringOf(row.colouring)) << " | " << row.answers
        << " | " << word(set, row.second.guess) << (row.suggested ? " (suggested)" : "")
        << " | " << row.second.tally.won() << " | " << row.second.tally.lost << " |\n";
  }
  out << "\n";
  printTableHeader(out);
  printRow(out, bookName(set, book.first), book.tally);
}

void printBooks(const PlaythroughRequest& request, const GameSet& set,
                const SearchOptions& options, bool progress, std::ostream& out,
                std::ostream& err) {
  std::vector<Book> books;
  {
    // The inner block ends the progress line's lifetime before any of the table is printed.
    ProgressLine line(err, progress);
    books = rankBooks(set, request.count, options, line.callback());
  }
  printTableHeader(out);
  for (const Book& book : books) {
    printRow(out, bookName(set, book.first), book.tally);
  }
}

void printCoached(const PlaythroughRequest& request, const GameSet& set,
                  const SearchOptions& options, bool progress, std::ostream& out,
                  std::ostream& err) {
  // With no opening given, the coach chooses from the first guess on, and the row is named just
  // "coached".
  const Opening opening = request.openings.empty() ? Opening{} : request.openings[0];
  Tally tally;
  {
    ProgressLine line(err, progress);
    tally = playCoached(set, set.guessIds(opening), options, nullptr, line.callback());
  }
  printTableHeader(out);
  printRow(out, opening.empty() ? "coached" : joined(opening) + " + coached", tally);
}

// The colouring keys of the colourings of --colours; false when one is none.
bool colouringKeys(const std::vector<std::string>& colours,
                   std::vector<std::uint8_t>& keys) {
  for (const std::string& text : colours) {
    TurnCodes codes{};
    if (!readColouring(text, codes)) {
      return false;
    }
    keys.push_back(colouringKey(codes));
  }
  return true;
}

// Needs an opening in the request and a colouring for each of its guesses, since both are read by
// index without a check. Both refusals come before the table header, so out stays empty when 1 is
// returned.
int printCoach(const PlaythroughRequest& request, const GameSet& set,
               const SearchOptions& options, std::ostream& out, std::ostream& err) {
  const Opening& opening = request.openings[0];
  // All green: that guess was the answer, and the game is over.
  for (std::size_t i = 0; i < opening.size(); ++i) {
    // Looked for ahead of the answers that fit, so a win is reported even when later colours
    // contradict it: tight,crane with 11111,33333 says that tight was the answer.
    TurnCodes codes;
    if (readColouring(request.colours[i], codes) && allGreen(codes)) {
      err << kTool << opening[i] << " coloured " << request.colours[i]
          << " was the answer: the game is won\n";
      return 1;
    }
  }
  std::vector<std::uint8_t> keys;
  Prefix games;
  // The order matters: colouringKeys fills keys, which gamesAfter then reads to find the games
  // left. An unreadable colouring stops here too, with the same message as colours that no answer
  // gives.
  if (!colouringKeys(request.colours, keys) ||
      !gamesAfter(set, set.guessIds(opening), keys, games)) {
    err << kTool << "no answer gives " << joined(opening) << " the colours "
        << joined(request.colours) << "\n";
    return 1;
  }
  GuessRanker ranker(set, options);
  printTableHeader(out);
  // Each row's tally covers the games that fit the colours, counted from the first guess: after
  // crane,tight a win with the next guess stands under 3.
  for (const RankedGuess& choice : ranker.rank(games, request.count)) {
    printRow(out, joined(opening) + "," + word(set, choice.guess), choice.tally);
  }
  return 0;
}

}  // namespace

// Ranking has no mode of its own here; the colours alone tell a coach request from a plain
// ranking.
bool isAssistedRequest(const PlaythroughRequest& request) {
  return request.mode == Mode::kBook || request.mode == Mode::kBooks ||
         request.mode == Mode::kCoached || !request.colours.empty();
}

int runAssisted(const PlaythroughRequest& request, const GameSet& set,
                const SearchOptions& options, bool progress, std::ostream& out,
                std::ostream& err) {
  switch (request.mode) {
    case Mode::kBook:
      printBook(set, makeBook(set, set.guessId(request.first), options), out);
      return 0;
    case Mode::kBooks:
      printBooks(request, set, options, progress, out, err);
      return 0;
    case Mode::kCoached:
      printCoached(request, set, options, progress, out, err);
      return 0;
    default:
      // Reached for a request let in by its colours, the one case in isAssistedRequest that names
      // no mode.
      return printCoach(request, set, options, out, err);
  }
}

}  // namespace fiveletter
