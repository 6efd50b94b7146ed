// What guesses cost at a position of the coach's game, worked out for its
// fuzz oracle by searches of its own, none of the session's: over a colour
// table of the list, or of the pool words that fit when no list word does,
// built as the session builds its own, and in hard mode under the rule the
// oracle reads off the game itself (coach_rules.h).
#ifndef FIVELETTER_FUZZ_COACH_COSTS_H_
#define FIVELETTER_FUZZ_COACH_COSTS_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "coach_rules.h"
#include "game/colour_table.h"
#include "game/tally.h"
#include "optimal/hard_rule.h"
#include "optimal/optimal_search.h"

namespace fiveletter {

// Where a guess is played from: the game before it, the words that fit
// there, list words or else pool words, and the guesses left.
struct Spot {
  Game game;
  std::vector<std::string> words;
  bool fromPool = false;
  int turnsLeft = 0;
};

// Hard mode's rule after `game`: each letter shown green fixed in its place,
// each letter shown green or yellow held as often as one guess showed it.
inline HardRule ruleOf(const Game& game) {
  HardRule rule;
  for (const Played& turn : game) {
    for (std::size_t p = 0; p < kWordLength; ++p) {
      rule.green[p] = turn.codes[p] == kGreen ? turn.guess[p] : rule.green[p];
    }
  }
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    rule.least[static_cast<std::size_t>(letter - 'a')] =
        static_cast<std::uint8_t>(mostShown(game, letter));
  }
  return rule;
}

class CoachCosts {
 public:
  // `list` holds the list's words in the coach's order; the searches keep
  // `rules`, on one thread: a dozen words take no more.
  CoachCosts(const std::vector<std::string>& list, const OptimalRules& rules)
      : rules_(rules), ordered_(std::make_unique<FiveWords>()) {
    for (std::size_t slot = 0; slot < list.size(); ++slot) {
      (*ordered_)[slot] = list[slot];
    }
  }

  // What best play costs at `spot`, counted from the next guess.
  Cost best(const Spot& spot) {
    Table& table = tableOf(spot, "");
    return table.search.best(answersOf(table, spot), spot.turnsLeft, ruleAt(spot.game))
        .cost;
  }

  // What `guess`, five letters a to z, costs at `spot`, counted from it,
  // with best play after it. A guess that is none of the table's is added to
  // its guesses: best play after it never plays it again, which would tell
  // nothing, so the rest of the table plays as the session's does.
  Cost of(const Spot& spot, const std::string& guess) {
    Table& table = tableOf(spot, guess);
    return table.search.after(table.set.guessId(guess), answersOf(table, spot),
                              spot.turnsLeft, ruleAt(spot.game));
  }

 private:
  struct Table {
    Table(ColourTable table, const OptimalRules& rules)
        : set(std::move(table)), search(set, rules, 1) {}
    ColourTable set;
    OptimalSearch search;  // refers to `set`
  };

  HardRule ruleAt(const Game& game) const {
    return rules_.hard ? ruleOf(game) : HardRule{};
  }

  // The table of `spot`'s words, with `guess` among its guesses.
  Table& tableOf(const Spot& spot, const std::string& guess) {
    std::vector<std::string> extra =
        spot.fromPool ? spot.words : std::vector<std::string>{};
    std::string key = spot.fromPool ? "pool " : "list ";
    for (const std::string& word : extra) {
      key += word + ' ';
    }
    std::unique_ptr<Table>& base = tables_[key];
    if (!base) {
      base = makeTable(spot, extra);
    }
    if (guess.empty() || base->set.guessId(guess) >= 0) {
      return *base;
    }
    extra.push_back(guess);
    std::unique_ptr<Table>& with = tables_[key + "+ " + guess];
    return *(with ? with : (with = makeTable(spot, extra)));
  }

  std::unique_ptr<Table> makeTable(const Spot& spot,
                                   const std::vector<std::string>& extra) {
    return std::make_unique<Table>(
        makeColourTable(*ordered_, spot.fromPool ? &spot.words : nullptr, extra, 1),
        rules_);
  }

  // The answer numbers of `spot`'s words in `table`.
  static std::vector<int> answersOf(const Table& table, const Spot& spot) {
    std::vector<int> answers;
    const std::vector<std::string>& all = table.set.answers;
    for (std::size_t a = 0; a < all.size(); ++a) {
      if (std::find(spot.words.begin(), spot.words.end(), all[a]) != spot.words.end()) {
        answers.push_back(static_cast<int>(a));
      }
    }
    return answers;
  }

  OptimalRules rules_;
  std::unique_ptr<FiveWords> ordered_;  // the list as the session's table holds it
  std::map<std::string, std::unique_ptr<Table>> tables_;
};

}  // namespace fiveletter

#endif  // FIVELETTER_FUZZ_COACH_COSTS_H_
