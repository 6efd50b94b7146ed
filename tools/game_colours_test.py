#!/usr/bin/env python3
"""Checks the colours that the scripts playing the built programs type against
colourings the game gives (src/game/score_guess_test.cpp holds the same): a
wrong one would have the latency measurement time a refusal, or another game."""
import unittest

from game_colours import colours

# guess, answer, the codes the game gives, and what the case shows
CASES = [
    ("crane", "crane", "11111", "every letter in place"),
    ("fuzzy", "crane", "33333", "no letter of the answer"),
    ("slate", "least", "22122", "a green among yellows"),
    ("slate", "exult", "32322", "letters of the answer out of place"),
    ("eerie", "steel", "22333", "two copies in the answer: two yellows, the third grey"),
    ("melee", "steel", "32213", "a green takes its copy before an earlier yellow"),
    ("speed", "abide", "33232", "one copy in the answer: the first surplus yellow"),
    ("geese", "those", "33311", "a green takes the only copy: the others grey"),
    ("steal", "steel", "11131", "a green stays green though the answer holds another copy"),
]


class ColoursTest(unittest.TestCase):
    def test_colours_as_the_game_gives_them(self):
        for guess, answer, codes, why in CASES:
            with self.subTest(guess=guess, answer=answer, why=why):
                self.assertEqual(colours(guess, answer), codes)


if __name__ == "__main__":
    unittest.main()
