// Everything the game tree looks up while it plays: the colour table, and the
// letter tests each colouring of a guess stands for in mask form, with which
// the classic assistant's walker narrows its live words.
#ifndef FIVELETTER_GAMETREE_GAME_SET_H_
#define FIVELETTER_GAMETREE_GAME_SET_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/colour_table.h"
#include "game/colouring.h"
#include "gametree/universe.h"
#include "words/five_words.h"

namespace fiveletter {

// The mask tests of feedbackTests for one guess and one colouring.
struct MaskTests {
  std::array<MaskTest, 2 * kWordLength> tests;
  std::uint8_t count;
};

struct GameSet : ColourTable {
  LetterIndex letters;
  Universe root;                 // every word of the list
  std::vector<MaskTests> tests;  // [guess * kColourings + colouring]

  // Worked out only for the colourings some answer gives the guess.
  const MaskTests& testsFor(int guess, std::uint8_t colouring) const {
    return tests[static_cast<std::size_t>(guess) * kColourings + colouring];
  }
};

// The colour table of makeColourTable, with the same arguments, and the mask
// tests of its guesses, all worked out on `threads` threads.
GameSet makeGameSet(const FiveWords& ordered, const std::vector<std::string>* answers,
                    const std::vector<std::string>& extraGuesses, unsigned threads);

}  // namespace fiveletter

#endif  // FIVELETTER_GAMETREE_GAME_SET_H_
