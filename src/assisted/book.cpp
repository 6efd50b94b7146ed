#include "assisted/book.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "game/colouring.h"
#include "game/colouring_text.h"
#include "game/parallel.h"
#include "gametree/per_thread.h"
#include "gametree/pruned_search.h"
#include "gametree/rank_openings.h"
#include "gametree/tree_walk.h"

namespace fiveletter {

namespace {

// The best second guess in one branch, within `cap`; false when none is.
bool bookRow(const GameSet& set, GuessRanker& ranker, int first, Pending branch, Cost cap,
             BookRow& row) {
  row.colouring = set.colouring(first, answerOf(branch.answers.front()));
  row.answers = branch.answers.size();
  const int suggestion = suggestionIn(branch);
  const std::vector<RankedGuess> best =
      ranker.rank(branchPrefix({first}, std::move(branch)), 1, cap);
  if (best.empty()) {
    return false;
  }
  row.second = best.front();
  row.suggested = row.second.guess == suggestion;
  return true;
}

void sortRows(Book& book) {
  std::sort(book.rows.begin(), book.rows.end(), [](const BookRow& a, const BookRow& b) {
    return colouringText(colouringOf(a.colouring)) <
           colouringText(colouringOf(b.colouring));
  });
}

// The fewest guesses the games of a branch after the first guess take if all
// are won: the second guess wins only the games whose answer it is, at most
// the most games that share one answer, and every other game takes a third.
long long leastGuesses(const GameSet& set, const Pending& branch) {
  std::vector<int> words;
  for (const std::uint64_t game : branch.answers) {
    words.push_back(set.answerWord[answerOf(game)]);
  }
  std::sort(words.begin(), words.end());
  long long same = 0, most = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    same = i > 0 && words[i] == words[i - 1] ? same + 1 : 1;
    most = std::max(most, same);
  }
  return 3 * static_cast<long long>(words.size()) - most;
}

// The book of `first`, branch by branch, the biggest first; false as soon as
// it can only rank after `nth`, the worst of the best books some thread holds.
// Each branch adds its best second guess's figures, so the games lost so far
// only add up. With exactly as many lost as `nth`, every game still to play
// must be won for the book to rank as well, each branch's in no fewer than
// leastGuesses. So a branch is capped at what the book has left to spare:
// once no second guess there plays within that, the book ranks after `nth`.
bool bookWithin(const GameSet& set, GuessRanker& ranker, int first,
                const SharedLimit& nth, Book& book) {
  Prefix prefix = playPrefix(set, {first});
  book = Book{first, {}, prefix.settled};
  long long rest = 0;
  for (const Pending& branch : prefix.pending) {
    rest += leastGuesses(set, branch);
  }
  for (Pending& branch : prefix.pending) {
    rest -= leastGuesses(set, branch);
    const Cost worst = nth.get();
    Cost cap = kNoLimit;
    if (worst.lost != kNoLimit.lost) {
      cap = {worst.lost - book.tally.lost, worst.guesses - book.tally.guesses - rest};
    }
    BookRow row{};
    if (!bookRow(set, ranker, first, std::move(branch), cap, row)) {
      return false;
    }
    addGames(book.tally, row.second.tally);
    book.rows.push_back(row);
  }
  sortRows(book);
  return true;
}

struct BookOrder {
  const GameSet* set;
  bool operator()(const Book& a, const Book& b) const {
    if (playsBetter(a.tally, b.tally) || playsBetter(b.tally, a.tally)) {
      return playsBetter(a.tally, b.tally);
    }
    return set->guesses[static_cast<std::size_t>(a.first)] <
           set->guesses[static_cast<std::size_t>(b.first)];
  }
};

}  // namespace

Book makeBook(const GameSet& set, int first, const SearchOptions& options) {
  Prefix prefix = playPrefix(set, {first});
  Book book{first, std::vector<BookRow>(prefix.pending.size()), prefix.settled};
  PerThread<GuessRanker> rankers(options.threads, set, oneThread(options));
  parallelFor(prefix.pending.size(), rankers.size(), [&](unsigned worker, std::size_t i) {
    bookRow(set, rankers[worker], first, std::move(prefix.pending[i]), kNoLimit,
            book.rows[i]);
  });
  for (const BookRow& row : book.rows) {
    addGames(book.tally, row.second.tally);
  }
  sortRows(book);
  return book;
}

std::vector<Book> rankBooks(const GameSet& set, std::size_t count,
                            const SearchOptions& options, const Progress& progress) {
  // The best first guesses for the assistant first: their books are among
  // the best, and finding those early prunes the rest the most.
  const std::vector<int> order = firstGuessesBestFirst(set, options);
  PerThread<GuessRanker> rankers(options.threads, set, oneThread(options));
  PrunedSearch<Book, BookOrder, GuessRanker> search(rankers, count, BookOrder{&set},
                                                    options, options.books);
  std::atomic<std::size_t> done{0};
  parallelFor(order.size(), search.threads(), [&](unsigned worker, std::size_t i) {
    search.tryItem(worker, Book{},
                   [&](GuessRanker& ranker, const SharedLimit& nth, Book& book) {
                     return bookWithin(set, ranker, order[i], nth, book);
                   });
    if (progress) {
      progress(++done, order.size());
    }
  });
  return search.best();
}

}  // namespace fiveletter
