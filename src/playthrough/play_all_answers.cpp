#include "playthrough/play_all_answers.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "guessloop/apply_feedback.h"
#include "playthrough/score_guess.h"

namespace {

// Slots of the ordered table, in table order.
using Slots = std::vector<std::uint16_t>;

// One branch of the tree: the words the guess loop still holds live after
// `turn` guesses, and the answers whose games have come this way.
struct Branch {
  Slots live;
  Slots answers;
  int turn;
};

// The five codes as one number, so answers can be grouped by their colours.
int colourKey(const TurnCodes& codes) {
  int key = 0;
  for (int code : codes) {
    key = key * 4 + code;
  }
  return key;
}

Slots liveSlots(const FiveWords& ordered) {
  Slots live;
  for (std::size_t slot = 0; slot < kTableSize; ++slot) {
    if (!ordered[slot].empty()) {
      live.push_back(static_cast<std::uint16_t>(slot));
    }
  }
  return live;
}

// The live words that the colours of `guess` leave, as applyFeedback would.
Slots survivors(const FiveWords& ordered, const Slots& live, const std::string& guess,
                const TurnCodes& codes) {
  const std::vector<LetterTest> tests = feedbackTests(guess, codes);
  Slots left;
  for (std::uint16_t slot : live) {
    const std::string& word = ordered[slot];
    const auto fails = [&](const LetterTest& test) { return failsTest(word, test); };
    if (std::none_of(tests.begin(), tests.end(), fails)) {
      left.push_back(slot);
    }
  }
  return left;
}

void addAll(const Slots& answers, int guessesToWin, Tally& tally) {
  for (std::size_t i = 0; i < answers.size(); ++i) {
    tally.add(guessesToWin);
  }
}

void playBranch(const FiveWords& ordered, const Branch& branch, const std::string& guess,
                Tally& tally);

// What the guess loop does once the colours of a guess are applied.
void endTurn(const FiveWords& ordered, const Branch& branch, Tally& tally) {
  if (branch.live.empty()) {  // no word left: the game cannot be won
    addAll(branch.answers, 0, tally);
  } else if (branch.live.size() == 1) {  // announced; the next guess wins
    const std::string& announced = ordered[branch.live[0]];
    for (std::uint16_t slot : branch.answers) {
      const bool right = ordered[slot] == announced && branch.turn < kTurns;
      tally.add(right ? branch.turn + 1 : 0);
    }
  } else if (branch.turn == kTurns) {  // out of guesses
    addAll(branch.answers, 0, tally);
  } else {
    playBranch(ordered, branch, ordered[branch.live[0]], tally);
  }
}

// Plays `guess` as the next guess of every game in the branch.
void playBranch(const FiveWords& ordered, const Branch& branch, const std::string& guess,
                Tally& tally) {
  const int turn = branch.turn + 1;
  std::vector<std::pair<int, std::uint16_t>> byColours;
  for (std::uint16_t slot : branch.answers) {
    if (ordered[slot] == guess) {
      tally.add(turn);
    } else {
      byColours.push_back({colourKey(scoreGuess(guess, ordered[slot])), slot});
    }
  }
  std::sort(byColours.begin(), byColours.end());
  for (auto group = byColours.begin(); group != byColours.end();) {
    Branch next{{}, {}, turn};
    auto member = group;
    for (; member != byColours.end() && member->first == group->first; ++member) {
      next.answers.push_back(member->second);
    }
    const TurnCodes codes = scoreGuess(guess, ordered[group->second]);
    next.live = survivors(ordered, branch.live, guess, codes);
    endTurn(ordered, next, tally);
    group = member;
  }
}

}  // namespace

Tally playAllAnswers(const FiveWords& ordered, const std::string& firstGuess) {
  Tally tally;
  const Branch start{liveSlots(ordered), liveSlots(ordered), 0};
  playBranch(ordered, start, firstGuess, tally);
  return tally;
}
