// The game tree: every answer's game played at once, with an opening the
// player types first and the assistant's suggestions after it.
#ifndef FIVELETTER_GAMETREE_TREE_WALK_H_
#define FIVELETTER_GAMETREE_TREE_WALK_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/tally.h"
#include "gametree/game_set.h"
#include "gametree/universe.h"

namespace fiveletter {

// Games still going after the same guesses with the same colours: the words
// the assistant holds live (every member of `universe`), and the answers.
struct Pending {
  Universe universe;
  std::vector<Block> live;
  std::vector<std::uint64_t> answers;  // answer numbers in the low 32 bits
  int turn;                            // guesses typed so far
};

// The answer number of a game of Pending::answers, or of one keyed by its
// colouring above it.
inline std::size_t answerOf(std::uint64_t game) {
  return static_cast<std::size_t>(game & 0xffffffffu);
}

// Every game after the guesses of `opening`: the games that ended during it
// and the branches still going, the biggest first.
struct Prefix {
  std::vector<int> opening;  // guess numbers of the GameSet
  Tally settled;
  std::vector<Pending> pending;
};

// Plays every answer through the guesses of `opening`, which may be empty. A
// game follows the guess loop and a player who types each guess of the
// opening in turn; once the assistant announces the answer, the player types
// that word next; a guess that is the answer wins the game.
Prefix playPrefix(const GameSet& set, const std::vector<int>& opening);

// Plays games down the tree; one walker per thread, reused from game to game.
class TreeWalker {
 public:
  explicit TreeWalker(const GameSet& set) : set_(set) {}

  // Plays `guess` next in every game still going after `prefix`, then the
  // assistant's suggestions, and counts every game into `tally` as the game
  // counts it: won in n when the nth guess typed is the answer, lost when no
  // word is left or kTurns guesses pass without it.
  void playNext(const Prefix& prefix, int guess, Tally& tally);
  // The same, but returns false, with `tally` incomplete, as soon as the
  // games go past `limit`: beyond `limit.lost` games lost, or with exactly
  // that many lost once their guesses must come to more than
  // `limit.guesses` even if every game still going is won.
  bool playWithin(const Prefix& prefix, int guess, Tally& tally, Cost limit);

  // Plays the whole opening (at least one guess) into `tally`.
  void playOpening(const std::vector<int>& opening, Tally& tally);

  // Plays `guess` next as playNext does, but stops every game still going
  // after it: those are added to `pending`, the rest counted into `settled`.
  void keepAfter(const Prefix& prefix, int guess, Tally& settled,
                 std::vector<Pending>& pending);

 private:
  // What one depth of the tree works with, kept from game to game.
  struct Level {
    std::vector<std::uint64_t> keyed;  // answers keyed by their colouring
    std::vector<std::uint64_t> scratch;
    std::vector<Block> live;
    Universe compact;
    std::vector<Block> full;
    std::vector<std::uint16_t> ids;
  };

  void start(const Prefix& prefix, int guess, Tally& tally, Cost limit,
             std::vector<Pending>* pending);
  void playGuess(const Universe& universe, const Block* live,
                 const std::uint64_t* answers, std::size_t count, int turn, int guess);
  void endTurn(const Universe& universe, const Block* live, const std::uint64_t* answers,
               std::size_t count, int turn);
  void announce(std::uint16_t word, const std::uint64_t* answers, std::size_t count,
                int turn);
  void playOn(const Universe& universe, const Block* live, const std::uint64_t* answers,
              std::size_t count, int turn, int suggestion);
  void keep(const Universe& universe, const Block* live, const std::uint64_t* answers,
            std::size_t count, int turn);
  const Universe& compacted(const Universe& universe, const Block* live, int turn);
  void win(int guesses);
  void lose(std::size_t games, int turn);
  void rise(std::size_t games);
  void check();

  const GameSet& set_;
  std::array<Level, kTurns + 1> levels_;
  std::vector<int> opening_;
  std::vector<Pending>* pending_ = nullptr;  // where branches are kept, when set
  Tally* tally_ = nullptr;
  Cost limit_ = kNoLimit;
  // The guesses of the games won so far, and for each game still going the
  // fewest it could still be won in: one more than it has had.
  long long floor_ = 0;
  bool stopped_ = false;
};

}  // namespace fiveletter

#endif  // FIVELETTER_GAMETREE_TREE_WALK_H_
