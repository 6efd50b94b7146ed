// Books worked out by hand on tiny lists, pruned books against books played
// to the end, and the book's row against every game played through the guess
// loop with the book's second guess typed.
#include "assisted/book.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assisted/games_after.h"
#include "game/colouring.h"
#include "game/colouring_text.h"
#include "testing/case_name.h"
#include "testing/clustered_list.h"
#include "testing/figures.h"
#include "testing/play_game.h"
#include "testing/shipped_list.h"
#include "testing/tiny_list.h"

namespace fiveletter {

namespace {

// Each row as "colours answers second won lost", the suggestion marked "*".
std::vector<std::string> rows(const GameSet& set, const Book& book) {
  std::vector<std::string> out;
  for (const BookRow& row : book.rows) {
    out.push_back(
        colouringText(colouringOf(row.colouring)) + " " + std::to_string(row.answers) +
        " " + set.guesses[static_cast<std::size_t>(row.second.guess)] +
        (row.suggested ? "*" : "") + " " + std::to_string(row.second.tally.won()) + " " +
        std::to_string(row.second.tally.lost));
  }
  return out;
}

TEST(Book, BestSecondGuessIsTheSuggestion) {
  // crane greys every -ight word and leaves all seven. Any of them typed
  // second wins itself and then four of the other six (3 1 1 1 1 rules out
  // only the guess), losing two; crane again tells nothing and loses three.
  // The seven tie, and the assistant's own suggestion, tight, wins the tie.
  const GameSet set = makeGameSet(tinyList(), nullptr, {}, 1);
  for (const unsigned threads : {0u, 3u}) {  // 0 is taken as 1
    for (const bool prune : {true, false}) {
      const Book book = makeBook(set, set.guessId("crane"), {threads, prune});
      EXPECT_EQ(rows(set, book), std::vector<std::string>{"33333 7 tight* 5 2"});
      // crane in 1, then tight, wight, fight, bight, might in 2 to 6.
      EXPECT_EQ(figures(book.tally), "1 1 1 1 1 1 2 21");
    }
  }
}

TEST(Book, BestSecondGuessCannotBeTheAnswer) {
  // With flame in the list, crane's greys rule flame out (it has an a), yet
  // it is the best second guess: f, l and m tell fight, light and might
  // apart, each then announced and won in 3; tight, wight, bight and sight
  // stay grey, and the assistant types them in that order, sight announced
  // after bight. Every game is won.
  const FiveWords ordered = [] {
    FiveWords table = tableOf({"crane", "sight", "light", "might", "bight", "fight",
                               "wight", "tight", "flame"});
    sortByGrade(table);
    return table;
  }();
  const GameSet set = makeGameSet(ordered, nullptr, {}, 1);
  const Book book = makeBook(set, set.guessId("crane"), {2, true});
  EXPECT_EQ(rows(set, book), std::vector<std::string>{"33333 7 flame 7 0"});
  // crane in 1; flame announced after it, in 2; fight, light, might and
  // tight in 3; wight, bight and sight in 4 to 6.
  EXPECT_EQ(figures(book.tally), "1 1 4 1 1 1 0 30");
}

TEST(Book, FirstGuessOutsideTheList) {
  // flwmb's greys leave crane, sight and tight (see play_game_test), and
  // its greens one word each for the rest; the book plays the three.
  const std::vector<std::string> extra = {"flwmb"};
  const GameSet set = makeGameSet(tinyList(), nullptr, extra, 1);
  const Book book = makeBook(set, set.guessId("flwmb"), {1, true});
  EXPECT_EQ(rows(set, book), std::vector<std::string>{"33333 3 tight* 3 0"});
}

// Every list word's book played to the end, sorted: what the ranking of books
// must equal.
std::vector<std::string> everyBookSorted(const GameSet& set) {
  std::vector<Book> books;
  for (int first = 0; first < static_cast<int>(set.words.size()); ++first) {
    books.push_back(makeBook(set, first, {1, false}));
  }
  std::stable_sort(books.begin(), books.end(), [&set](const Book& a, const Book& b) {
    if (playsBetter(a.tally, b.tally) || playsBetter(b.tally, a.tally)) {
      return playsBetter(a.tally, b.tally);
    }
    return set.guesses[static_cast<std::size_t>(a.first)] <
           set.guesses[static_cast<std::size_t>(b.first)];
  });
  std::vector<std::string> out;
  for (const Book& book : books) {
    out.push_back(set.guesses[static_cast<std::size_t>(book.first)] + " " +
                  figures(book.tally));
  }
  return out;
}

struct BooksCase {
  std::size_t count;
  unsigned threads;
  bool prune;
};

// The best books of each case against every book played to the end, each with
// the rows of its book played to the end.
void expectEveryBookPlayedToTheEnd(const GameSet& set,
                                   const std::vector<BooksCase>& cases,
                                   SearchCounts& books) {
  const std::vector<std::string> all = everyBookSorted(set);
  for (const BooksCase& c : cases) {
    const std::vector<std::string> expected(
        all.begin(), all.begin() + static_cast<long>(std::min(c.count, all.size())));
    std::vector<std::string> ranked;
    for (const Book& book :
         rankBooks(set, c.count, {c.threads, c.prune, nullptr, &books})) {
      ranked.push_back(set.guesses[static_cast<std::size_t>(book.first)] + " " +
                       figures(book.tally));
      EXPECT_EQ(rows(set, book), rows(set, makeBook(set, book.first, {1, false})));
    }
    EXPECT_EQ(ranked, expected)
        << c.count << " best, " << c.threads << " threads, prune " << c.prune;
  }
}

TEST(Books, PrunedAndUnprunedEqualEveryBookPlayedToTheEnd) {
  const GameSet set = makeGameSet(clusteredList(), nullptr, {}, 2);
  const std::vector<std::string> all = everyBookSorted(set);
  // Books lose games and means differ, so both cuts can bite.
  EXPECT_NE(all.front().substr(all.front().size() - 6),
            all.back().substr(all.back().size() - 6));
  SearchCounts books;
  const std::vector<BooksCase> cases = {{1, 1, true},  {1, 3, true},   {2, 1, true},
                                        {4, 1, true},  {4, 3, true},   {7, 2, true},
                                        {12, 1, true}, {30, 3, true},  {100, 2, true},
                                        {4, 3, false}, {100, 1, false}};
  expectEveryBookPlayedToTheEnd(set, cases, books);
  // The nine pruned searches cut more than four searches' worth of first
  // guesses (only pruning cuts any).
  EXPECT_GT(books.cut.load(), 4 * set.words.size());
}

TEST(Books, TiesAtTheCutWithAGameNoGuessWins) {
  // With the list's words as answers, as above, a branch's best second guess
  // wins at least its own game, so no branch plays to no guesses at all, and
  // no book ties the worst one held in a branch with no guesses to spare.
  // zzzzz, not in the list, is lost whatever is typed: a book whose branch
  // holds zzzzz alone ties there exactly with nothing to spare, and must
  // still be played to the end to win its tie on byte order. right's book
  // wins right in 1; every other book wins it in 2, so they all tie, and
  // baste comes first.
  const std::vector<std::string> answers = {"right", "zzzzz"};
  const GameSet set = makeGameSet(clusteredList(), &answers, {}, 2);
  SearchCounts books;
  const std::vector<BooksCase> cases = {{2, 1, true}, {3, 1, true}, {5, 1, true},
                                        {2, 3, true}, {3, 3, true}, {5, 3, true},
                                        {5, 3, false}};
  expectEveryBookPlayedToTheEnd(set, cases, books);
}

TEST(Books, PruningPlaysNoMoreThanTodayOnOneThread) {
  // One thread tries the first guesses in a fixed order, so what pruning cuts
  // is fixed too: today it plays 8 of the 68 books and 1273 of the second
  // guesses inside them to the end. A looser bound on the guesses a book has
  // left, or a limit lowered late, plays more; an order that finds the best
  // sooner may play fewer, with the same books.
  const GameSet set = makeGameSet(clusteredList(), nullptr, {}, 2);
  SearchCounts guesses, books;
  rankBooks(set, 4, {1, true, &guesses, &books});
  EXPECT_LE(books.played.load(), 8u);
  EXPECT_EQ(books.played + books.cut, set.words.size());
  EXPECT_LE(guesses.played.load(), 1273u);
}

TEST(Book, CutsAsManyOnAnyThreads) {
  // Each branch is ranked on one thread, whichever thread takes it.
  const GameSet set = makeGameSet(clusteredList(), nullptr, {}, 2);
  SearchCounts one;
  const std::vector<std::string> expected =
      rows(set, makeBook(set, set.guessId("fight"), {1, true, &one}));
  ASSERT_GT(one.cut.load(), 0u);
  for (int run = 0; run < 3; ++run) {  // on every run, however the threads go
    for (const unsigned threads : {2u, 3u, 4u, 8u}) {
      SearchCounts counts;
      EXPECT_EQ(rows(set, makeBook(set, set.guessId("fight"), {threads, true, &counts})),
                expected);
      EXPECT_EQ(counts.cut.load(), one.cut.load()) << threads << " threads";
    }
  }
}

// The shipped list's book for several first guesses, against every game
// played through the guess loop with the book's second guess typed.
struct ShippedCase {
  const char* name;      // the first guess
  const char* expected;  // figures(), written down from an earlier run
};

class ShippedBookTest : public testing::TestWithParam<ShippedCase> {
 protected:
  static void SetUpTestSuite() {
    set_ = new GameSet(makeGameSet(shippedOrdered(), nullptr, {}, 4));
  }
  static void TearDownTestSuite() { delete set_; }
  static const GameSet* set_;
};

const GameSet* ShippedBookTest::set_;

TEST_P(ShippedBookTest, RowEqualsEveryGameThroughTheGuessLoop) {
  const GameSet& set = *set_;
  const int first = set.guessId(GetParam().name);
  const Book book = makeBook(set, first, {4, true});
  std::vector<int> second(256, -1);
  for (const BookRow& row : book.rows) {
    second[row.colouring] = row.second.guess;
  }
  Tally games;
  for (std::size_t answer = 0; answer < set.answers.size(); ++answer) {
    std::vector<std::string> opening = {GetParam().name};
    const int looked = second[set.colouring(first, answer)];
    if (looked >= 0) {
      opening.push_back(set.guesses[static_cast<std::size_t>(looked)]);
    }
    const std::string& word = set.answers[answer];
    games.add(guessesToWin(playGame(shippedOrdered(), word, opening), word));
  }
  EXPECT_EQ(figures(games), figures(book.tally));
  EXPECT_EQ(figures(book.tally), GetParam().expected);
}

const ShippedCase kShippedCases[] = {
    {"slate", "1 86 1145 770 247 62 0 8295"},
    {"trend", "1 72 1040 851 288 57 2 8451"},
    {"clamp", "1 64 997 844 349 54 2 8565"},
};

INSTANTIATE_TEST_SUITE_P(ShippedList, ShippedBookTest, testing::ValuesIn(kShippedCases),
                         CaseName());

}  // namespace

}  // namespace fiveletter
