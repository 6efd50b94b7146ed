#include "assisted/rank_guesses.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "game/parallel.h"
#include "gametree/pruned_search.h"

namespace fiveletter {

namespace {

// Whether one choice ranks before another in a branch.
struct ChoiceOrder {
  const GameSet* set;
  int suggestion;
  bool operator()(const RankedGuess& a, const RankedGuess& b) const {
    return choiceBefore(*set, suggestion, a, b);
  }
};

// Answers of at most this many games are tried first as the next guess: in a
// small branch the best guess is most often one of them, and finding a good
// guess early tightens the limit for the rest.
constexpr std::size_t kAnswersFirst = 64;

}  // namespace

bool choiceBefore(const GameSet& set, int suggestion, const RankedGuess& a,
                  const RankedGuess& b) {
  if (playsBetter(a.tally, b.tally) || playsBetter(b.tally, a.tally)) {
    return playsBetter(a.tally, b.tally);
  }
  if ((a.guess == suggestion) != (b.guess == suggestion)) {
    return a.guess == suggestion;
  }
  return set.guesses[static_cast<std::size_t>(a.guess)] <
         set.guesses[static_cast<std::size_t>(b.guess)];
}

int suggestionIn(const Pending& branch) {
  const FirstBits bits = firstBits(branch.live.data(), branch.universe.blocks());
  return bits.count == 0 ? -1 : branch.universe.id(bits.first);
}

Prefix branchPrefix(const std::vector<int>& opening, Pending branch) {
  Prefix prefix{opening, Tally{}, {}};
  prefix.pending.push_back(std::move(branch));
  return prefix;
}

GuessRanker::GuessRanker(const GameSet& set, const SearchOptions& options)
    : set_(set), options_(options), walkers_(options.threads, set) {
  int words = 0;
  for (int number : set.guessWord) {
    words = std::max(words, number + 1);
  }
  for (int number : set.answerWord) {
    words = std::max(words, number + 1);
  }
  guessOfWord_.assign(static_cast<std::size_t>(words), -1);
  for (std::size_t guess = set.words.size(); guess-- > 0;) {
    guessOfWord_[static_cast<std::size_t>(set.guessWord[guess])] =
        static_cast<int>(guess);
  }
}

// The list words in the order they are tried: the suggestion, then in a
// small branch its answers, then the words of the most common letters first.
// Any order gives the same result; a good one prunes more.
std::vector<int> GuessRanker::candidates(const Pending& branch, int suggestion) const {
  std::vector<int> order;
  std::vector<char> taken(set_.words.size(), 0);
  const auto take = [&](int guess) {
    if (guess >= 0 && guess < static_cast<int>(taken.size()) &&
        !taken[static_cast<std::size_t>(guess)]) {
      taken[static_cast<std::size_t>(guess)] = 1;
      order.push_back(guess);
    }
  };
  take(suggestion);
  if (branch.answers.size() <= kAnswersFirst) {
    for (const std::uint64_t game : branch.answers) {
      take(guessOfWord_[static_cast<std::size_t>(set_.answerWord[answerOf(game)])]);
    }
  }
  for (std::size_t guess = set_.words.size(); guess-- > 0;) {
    take(static_cast<int>(guess));
  }
  return order;
}

// A guess is cut once it has played past the tighter of `cap` and the limit
// of the search (see PrunedSearch): it could not be among the `count` best.
std::vector<RankedGuess> GuessRanker::rank(const Prefix& branch, std::size_t count,
                                           Cost cap) {
  if (!options_.prune) {
    cap = kNoLimit;
  }
  if (cap.guesses < 0) {  // no guesses to spare: only fewer games lost will do
    cap = {cap.lost - 1, LLONG_MAX};
  }
  if (cap.lost < 0 || count == 0) {
    return {};
  }
  const int suggestion = suggestionIn(branch.pending.front());
  const std::vector<int> order = candidates(branch.pending.front(), suggestion);
  PrunedSearch<RankedGuess, ChoiceOrder, TreeWalker> search(
      walkers_, count, ChoiceOrder{&set_, suggestion}, options_, options_.counts, cap);
  parallelFor(order.size(), search.threads(), [&](unsigned worker, std::size_t i) {
    search.tryItem(
        worker, RankedGuess{order[i], Tally{}},
        [&](TreeWalker& walker, const SharedLimit& limit, RankedGuess& choice) {
          return walker.playWithin(branch, choice.guess, choice.tally, limit.get());
        });
  });
  return search.best();
}

}  // namespace fiveletter
