// A book for the second guess: for each colouring of the first guess that
// leaves the game open, the best second guess, with the assistant after it.
#ifndef FIVELETTER_ASSISTED_BOOK_H_
#define FIVELETTER_ASSISTED_BOOK_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "assisted/rank_guesses.h"
#include "game/tally.h"
#include "gametree/game_set.h"
#include "gametree/rank_openings.h"

namespace fiveletter {

struct BookRow {
  std::uint8_t colouring;  // the first guess's colours (see colouringKey)
  std::size_t answers;     // the games that get them
  RankedGuess second;      // the best second guess, and how its games go
  bool suggested;          // it is the assistant's own suggestion there
};

struct Book {
  int first;                  // a guess number of the GameSet
  std::vector<BookRow> rows;  // in the order of the colours as typed
  Tally tally;                // every game: the first guess, the book, the assistant
};

// The book of the guess `first`. Each branch is ranked on one thread, so what
// the search cuts is the same on any number of threads.
Book makeBook(const GameSet& set, int first, const SearchOptions& options);

// Every list word as the first guess of a book: the `count` best books, best
// first, ranked as openings are (more games won, then the lower mean, then the
// byte order of the first guess). Counts the books tried into options.books,
// and the guesses tried into options.counts. `progress` is called after each
// first guess.
std::vector<Book> rankBooks(const GameSet& set, std::size_t count,
                            const SearchOptions& options, const Progress& progress = {});

}  // namespace fiveletter

#endif  // FIVELETTER_ASSISTED_BOOK_H_
