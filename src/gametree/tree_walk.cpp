#include "gametree/tree_walk.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace fiveletter {

namespace {

// Builds `own`, a universe of the members of `live` only, and sets `all` to
// every member of it; `ids` is scratch space.
void ownUniverse(const GameSet& set, const Universe& universe, const Block* live,
                 std::vector<std::uint16_t>& ids, Universe& own,
                 std::vector<Block>& all) {
  ids.clear();
  for (std::size_t block = 0; block < universe.blocks(); ++block) {
    for (Block bits = live[block]; bits != 0; bits &= bits - 1) {
      const auto bit = static_cast<std::size_t>(__builtin_ctzll(bits));
      ids.push_back(universe.id(block * 64 + bit));
    }
  }
  own.build(set.words, set.letters, ids.data(), ids.size());
  all.resize(own.blocks());
  own.fill(all.data());
}

// Sorts games keyed by colouring, as std::sort would: a branch's games come
// in ascending answer order, and each colouring keeps that order. A counting
// sort over the 243 colourings, for the big branches near the root where a
// comparison sort costs the most; `scratch` is reused space.
void sortByColouring(std::vector<std::uint64_t>& keyed,
                     std::vector<std::uint64_t>& scratch) {
  constexpr std::size_t kCountingFrom = 256;
  if (keyed.size() < kCountingFrom) {
    std::sort(keyed.begin(), keyed.end());
    return;
  }
  std::array<std::size_t, kColourings + 1> start{};
  for (const std::uint64_t game : keyed) {
    ++start[(game >> 32) + 1];
  }
  std::partial_sum(start.begin(), start.end(), start.begin());
  scratch.resize(keyed.size());
  for (const std::uint64_t game : keyed) {
    scratch[start[game >> 32]++] = game;
  }
  keyed.swap(scratch);
}

Pending everyGame(const GameSet& set) {
  Pending root{set.root, std::vector<Block>(set.root.blocks()), {}, 0};
  set.root.fill(root.live.data());
  root.answers.resize(set.answers.size());
  std::iota(root.answers.begin(), root.answers.end(), std::uint64_t{0});
  return root;
}

}  // namespace

Prefix playPrefix(const GameSet& set, const std::vector<int>& opening) {
  Prefix prefix{opening, Tally{}, {}};
  if (opening.empty()) {
    prefix.pending.push_back(everyGame(set));
    return prefix;
  }
  // Plays the opening's last guess after the guesses before it, and keeps
  // the branches still going at its end.
  const Prefix before =
      playPrefix(set, std::vector<int>(opening.begin(), opening.end() - 1));
  std::vector<Pending> pending;
  TreeWalker walker(set);
  walker.keepAfter(before, opening.back(), prefix.settled, pending);
  std::stable_sort(pending.begin(), pending.end(),
                   [](const Pending& a, const Pending& b) {
                     return a.answers.size() > b.answers.size();
                   });
  prefix.pending = std::move(pending);
  return prefix;
}

void TreeWalker::start(const Prefix& prefix, int guess, Tally& tally, Cost limit,
                       std::vector<Pending>* pending) {
  tally = prefix.settled;
  tally_ = &tally;
  limit_ = limit;
  stopped_ = false;
  floor_ = tally.guesses;
  for (const Pending& branch : prefix.pending) {
    floor_ += static_cast<long long>(branch.answers.size()) * (branch.turn + 1);
  }
  check();
  pending_ = pending;
  opening_ = prefix.opening;
  opening_.push_back(guess);
  for (const Pending& branch : prefix.pending) {
    if (stopped_) {
      return;
    }
    playGuess(branch.universe, branch.live.data(), branch.answers.data(),
              branch.answers.size(), branch.turn, guess);
  }
}

void TreeWalker::playNext(const Prefix& prefix, int guess, Tally& tally) {
  playWithin(prefix, guess, tally, kNoLimit);
}

bool TreeWalker::playWithin(const Prefix& prefix, int guess, Tally& tally, Cost limit) {
  start(prefix, guess, tally, limit, nullptr);
  return !stopped_;
}

void TreeWalker::keepAfter(const Prefix& prefix, int guess, Tally& settled,
                           std::vector<Pending>& pending) {
  start(prefix, guess, settled, kNoLimit, &pending);
}

void TreeWalker::playOpening(const std::vector<int>& opening, Tally& tally) {
  const Prefix before =
      playPrefix(set_, std::vector<int>(opening.begin(), opening.end() - 1));
  playNext(before, opening.back(), tally);
}

// Plays `guess` as guess number turn + 1 of every game in the branch: the
// games whose answer it is are won; the rest are grouped by the colours the
// game gives it, and each group's live words are narrowed by those colours.
void TreeWalker::playGuess(const Universe& universe, const Block* live,
                           const std::uint64_t* answers, std::size_t count, int turn,
                           int guess) {
  Level& level = levels_[static_cast<std::size_t>(turn + 1)];
  level.keyed.clear();
  const int guessWord = set_.guessWord[static_cast<std::size_t>(guess)];
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t answer = answerOf(answers[i]);
    if (set_.answerWord[answer] == guessWord) {
      win(turn + 1);
    } else {
      level.keyed.push_back(std::uint64_t{set_.colouring(guess, answer)} << 32 | answer);
    }
  }
  rise(level.keyed.size());  // each game not won has had one guess more
  sortByColouring(level.keyed, level.scratch);
  level.live.resize(universe.blocks());
  for (auto group = level.keyed.begin(); group != level.keyed.end() && !stopped_;) {
    const std::uint64_t key = *group >> 32;
    const auto end = std::find_if(group, level.keyed.end(), [key](std::uint64_t keyed) {
      return keyed >> 32 != key;
    });
    const MaskTests& tests = set_.testsFor(guess, static_cast<std::uint8_t>(key));
    universe.narrow(live, tests.tests.data(), tests.count, level.live.data());
    endTurn(universe, level.live.data(), &*group, static_cast<std::size_t>(end - group),
            turn + 1);
    group = end;
  }
}

// What the guess loop does once the colours of a guess are applied, and
// what the player does next.
void TreeWalker::endTurn(const Universe& universe, const Block* live,
                         const std::uint64_t* answers, std::size_t count, int turn) {
  const FirstBits bits = firstBits(live, universe.blocks());
  if (bits.count == 0 || (bits.count > 1 && turn == kTurns)) {
    lose(count, turn);  // no word left, or no guess left
  } else if (bits.count == 1) {
    announce(universe.id(bits.first), answers, count, turn);
  } else if (pending_ != nullptr && turn == static_cast<int>(opening_.size())) {
    keep(universe, live, answers, count, turn);
  } else {
    playOn(universe, live, answers, count, turn, universe.id(bits.first));
  }
}

// The assistant announces its one word left; the player types it next.
void TreeWalker::announce(std::uint16_t word, const std::uint64_t* answers,
                          std::size_t count, int turn) {
  const int announced = set_.guessWord[word];
  for (std::size_t i = 0; i < count; ++i) {
    // After the sixth guess no guess is left to type it.
    if (set_.answerWord[answerOf(answers[i])] == announced && turn < kTurns) {
      win(turn + 1);
    } else {
      lose(1, turn);
    }
  }
}

// The player types the opening's next guess, or else the suggestion.
void TreeWalker::playOn(const Universe& universe, const Block* live,
                        const std::uint64_t* answers, std::size_t count, int turn,
                        int suggestion) {
  const bool typed = turn < static_cast<int>(opening_.size());
  const int next = typed ? opening_[static_cast<std::size_t>(turn)] : suggestion;
  if (universe.blocks() <= 2) {
    playGuess(universe, live, answers, count, turn, next);
    return;
  }
  const Universe& small = compacted(universe, live, turn);
  playGuess(small, levels_[static_cast<std::size_t>(turn)].full.data(), answers, count,
            turn, next);
}

// A branch of a big universe plays on a universe of its own live words only,
// so that every later narrowing touches fewer blocks.
const Universe& TreeWalker::compacted(const Universe& universe, const Block* live,
                                      int turn) {
  Level& level = levels_[static_cast<std::size_t>(turn)];
  ownUniverse(set_, universe, live, level.ids, level.compact, level.full);
  return level.compact;
}

void TreeWalker::keep(const Universe& universe, const Block* live,
                      const std::uint64_t* answers, std::size_t count, int turn) {
  Pending branch{{}, {}, std::vector<std::uint64_t>(answers, answers + count), turn};
  std::vector<std::uint16_t> ids;
  ownUniverse(set_, universe, live, ids, branch.universe, branch.live);
  pending_->push_back(std::move(branch));
}

void TreeWalker::win(int guesses) {
  tally_->add(guesses);
}

// `games` lost after `turn` guesses, which no longer count towards the floor.
void TreeWalker::lose(std::size_t games, int turn) {
  tally_->lost += static_cast<int>(games);
  floor_ -= static_cast<long long>(games) * (turn + 1);
  check();
}

void TreeWalker::rise(std::size_t games) {
  floor_ += static_cast<long long>(games);
  check();
}

// Games lost only add up, and a game still going is won in no fewer guesses
// than one more than it has had, so once past the limit a guess stays past it.
void TreeWalker::check() {
  stopped_ = stopped_ || tally_->lost > limit_.lost ||
             (tally_->lost == limit_.lost && floor_ > limit_.guesses);
}

}  // namespace fiveletter
