// fiveletter_stored_tables --first-guesses: the best and the worst first
// guesses of the stored tables, ranked by what the exact search found they
// cost.
#ifndef FIVELETTER_COACH_FIRST_GUESS_RANKING_H_
#define FIVELETTER_COACH_FIRST_GUESS_RANKING_H_

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace fiveletter {

constexpr const char* kFirstGuessesOption = "--first-guesses";

// The command line's form, as the usage message gives it.
constexpr const char* kFirstGuessesUsage =
    "Usage: fiveletter_stored_tables --first-guesses COUNT WORD_LIST\n"
    "  prints the COUNT best and COUNT worst first guesses the tables keep for\n"
    "  WORD_LIST\n";

struct StoredMove;
struct StoredRules;

// A line naming `stored`, then a table of the `count` best and the `count`
// worst of `costs`, ranked by games lost, then guesses, then byte order, with
// the mean over the games won (each of `costs` is an answer); every row when
// they are no more than twice `count`.
std::string firstGuessTable(const StoredRules& stored, std::vector<StoredMove> costs,
                            std::size_t count);

// For each rule set that keeps first costs for the list of `hash`, a line
// naming it and a table of its `count` best and `count` worst first guesses,
// each table after a blank line; empty when none is kept.
std::string firstGuessTables(std::uint64_t hash, std::size_t count);

// `args` (without the program name): --first-guesses COUNT WORD_LIST.
// Prints the tables of that list on `out` and returns 0; returns 1 when the
// list cannot be read or the tables keep no first cost for it, 2 on a bad
// command line, saying why on `err`.
int printFirstGuesses(const std::vector<std::string>& args, std::ostream& out,
                      std::ostream& err);

}  // namespace fiveletter

#endif  // FIVELETTER_COACH_FIRST_GUESS_RANKING_H_
