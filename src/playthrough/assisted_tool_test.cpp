// The tool's book and coach: their tables on the tiny list, colours no answer
// gives, and the committed book against the tool's own output.
#include "playthrough/assisted_tool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "playthrough/playthrough_tool.h"
#include "testing/clustered_list.h"
#include "testing/shipped_list.h"
#include "testing/tiny_list.h"

namespace fiveletter {

namespace {

using Args = std::vector<std::string>;

const char kHeader[] =
    "| opening | 1 | 2 | 3 | 4 | 5 | 6 | lost | mean |\n"
    "|---|---|---|---|---|---|---|---|---|\n";
const char kBookHeader[] =
    "| colours | answers | second guess | won | lost |\n|---|---|---|---|---|\n";

struct Ran {
  int status;
  std::string out, err;
};

Ran run(const Args& args, const FiveWords& ordered,
        const std::vector<std::string>* answers = nullptr) {
  PlaythroughRequest request;
  std::string error;
  EXPECT_TRUE(parseArguments(args, request, error)) << error;
  std::ostringstream out, err;
  const int status = runPlaythrough(request, ordered, answers, {3}, false, out, err);
  return {status, out.str(), err.str()};
}

std::string tinyOut(const Args& args, const std::vector<std::string>* answers = nullptr) {
  const Ran ran = run(args, tinyList(), answers);
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.err, "");  // no progress where standard error is no terminal
  return ran.out;
}

TEST(AssistedTool, BookRowsThenTheBooksRow) {
  // See book_test.cpp: tight is crane's best second guess and the
  // assistant's own suggestion; tight's six open games all colour it 31111.
  EXPECT_EQ(tinyOut({"--book", "crane"}),
            std::string(kBookHeader) + "| 33333 | 7 | tight (suggested) | 5 | 2 |\n\n" +
                kHeader + "| crane + book | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 3.50 |\n");
  // A first guess the list lacks. Its greys leave crane, sight and tight;
  // tight typed second wins itself and leaves the other two one word each,
  // announced, won in 3. Each of the five other answers has a letter of
  // flwmb and gets colours of its own: announced, won in 2.
  EXPECT_EQ(tinyOut({"--book", "flwmb"}),
            std::string(kBookHeader) + "| 33333 | 3 | tight (suggested) | 3 | 0 |\n\n" +
                kHeader + "| flwmb + book | 0 | 6 | 2 | 0 | 0 | 0 | 0 | 2.25 |\n");
  // Only the answers given. crane's n turns yellow for night, which leaves
  // no word: lost. sight alone is left to greys, among the seven -ight words
  // live, and is best typed itself, which is not the suggestion (tight).
  const std::vector<std::string> answers = {"night", "sight"};
  EXPECT_EQ(tinyOut({"--book", "crane"}, &answers),
            std::string(kBookHeader) + "| 33333 | 1 | sight | 1 | 0 |\n\n" + kHeader +
                "| crane + book | 0 | 1 | 0 | 0 | 0 | 0 | 1 | 2.00 |\n");
}

TEST(AssistedTool, BestBooksAndTheCoachedPlayer) {
  // Every -ight book is tight's with another first guess: six won in 2 to 6
  // after it, one lost; they tie, in byte order. crane's loses two.
  const std::string ight = " + book | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 3.29 |\n";
  EXPECT_EQ(tinyOut({"--books", "3"}), std::string(kHeader) + "| bight" + ight +
                                           "| fight" + ight + "| light" + ight);
  // zzzzz, not in the list, is lost by every book, and every first guess but
  // right wins right in 2: the tie is byte order's, even among books that
  // tie the worst one held with no guesses to spare (see book_test.cpp).
  const std::vector<std::string> answers = {"right", "zzzzz"};
  const Ran books = run({"--books", "3"}, clusteredList(), &answers);
  EXPECT_EQ(books.status, 0);
  const std::string second = " + book | 0 | 1 | 0 | 0 | 0 | 0 | 1 | 2.00 |\n";
  EXPECT_EQ(books.out, std::string(kHeader) +
                           "| right + book | 1 | 0 | 0 | 0 | 0 | 0 | 1 | 1.00 |\n" +
                           "| baste" + second + "| batch" + second);
  // The coach ties at every turn and takes the assistant's suggestion (see
  // coached_test.cpp).
  EXPECT_EQ(tinyOut({"--coached"}),
            std::string(kHeader) + "| coached | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 3.29 |\n");
  EXPECT_EQ(tinyOut({"--coached", "crane,tight"}),
            std::string(kHeader) +
                "| crane,tight + coached | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 3.50 |\n");
}

TEST(AssistedTool, CoachRanksTheNextGuessForTheColoursSeen) {
  // See rank_guesses_test.cpp: the six -ight words left tie, wight, the
  // assistant's suggestion, first.
  EXPECT_EQ(tinyOut({"--rank", "3", "crane,tight", "--colours", "33333,31111"}),
            std::string(kHeader) +
                "| crane,tight,wight | 0 | 0 | 1 | 1 | 1 | 1 | 2 | 4.50 |\n"
                "| crane,tight,bight | 0 | 0 | 1 | 1 | 1 | 1 | 2 | 4.50 |\n"
                "| crane,tight,fight | 0 | 0 | 1 | 1 | 1 | 1 | 2 | 4.50 |\n");
  // With the answers given too, only those that give the colours: light,
  // not crane (11111) nor night (33323).
  const std::vector<std::string> answers = {"night", "light", "crane"};
  EXPECT_EQ(
      tinyOut({"--rank", "1", "crane", "--colours", "33333"}, &answers),
      std::string(kHeader) + "| crane,light | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 2.00 |\n");
}

TEST(AssistedTool, ColoursNoAnswerGivesOrAGameWon) {
  const std::vector<std::string> crane = {"crane"};
  const struct {
    Args args;
    const std::vector<std::string>* answers;
    const char* err;
  } cases[] = {
      // crane greys every -ight word, and tight then colours each 31111.
      {{"--rank", "3", "crane,tight", "--colours", "33333,33333"},
       nullptr,
       "no answer gives crane,tight the colours 33333,33333"},
      // Among the answers given only: crane colours tight 33333.
      {{"--rank", "3", "tight", "--colours", "31111"},
       &crane,
       "no answer gives tight the colours 31111"},
      // All green: the game was won with that guess, whatever follows.
      {{"--rank", "3", "crane,tight", "--colours", "33333,11111"},
       nullptr,
       "tight coloured 11111 was the answer: the game is won"},
      {{"--rank", "3", "tight,crane", "--colours", "11111,33333"},
       nullptr,
       "tight coloured 11111 was the answer: the game is won"},
  };
  for (const auto& c : cases) {
    const Ran ran = run(c.args, tinyList(), c.answers);
    EXPECT_EQ(ran.status, 1) << c.err;
    EXPECT_EQ(ran.out, "") << c.err;
    EXPECT_EQ(ran.err, std::string("tools/playthrough: ") + c.err + "\n");
  }
  EXPECT_EQ(
      run({"--rank", "3", "tight", "--colours", "33333"}, tinyList(), &crane).status, 0);
}

// The first guess of the book file: its last row is "| FIRST + book | ...".
std::string firstGuessOf(const std::string& book) {
  const std::size_t row = book.rfind("\n| ") + 3;
  return book.substr(row, book.find(' ', row) - row);
}

TEST(AssistedTool, TheCommittedBookIsTheToolsOutput) {
  std::ifstream file(FIVELETTER_BOOK_FILE, std::ios::binary);
  ASSERT_TRUE(file) << FIVELETTER_BOOK_FILE;
  std::ostringstream committed;
  committed << file.rdbuf();
  const Ran ran = run({"--book", firstGuessOf(committed.str())}, shippedOrdered());
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.out, committed.str());
}

}  // namespace

}  // namespace fiveletter
