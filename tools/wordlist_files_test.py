#!/usr/bin/env python3
"""Checks the committed word-list files without the builder's sources: the
pool file is in byte order, one word of five letters a to z a line, and
holds no word of the list; the word files and the votes pass the builder's
own reading."""
import os
import re
import unittest

from wordlist_fixture import HERE, builder

ROOT = os.path.dirname(HERE)
WORD_LINE = re.compile(rb"[a-z]{5}\n")


def read_lines(name):
    with open(os.path.join(ROOT, name), "rb") as f:
        return f.read().splitlines(keepends=True)


class CommittedFilesTest(unittest.TestCase):
    def test_the_pool_file_is_ordered_five_letter_words_outside_the_list(self):
        pool = read_lines("fivewords-pool.txt")
        self.assertTrue(pool)
        for number, line in enumerate(pool, 1):
            self.assertTrue(WORD_LINE.fullmatch(line), "line %d: %r" % (number, line))
        for number, (above, line) in enumerate(zip(pool, pool[1:]), 2):
            self.assertLess(above, line, "line %d: out of byte order, or twice" % number)
        shared = set(pool) & set(read_lines("fivewords.txt"))
        self.assertEqual(shared, set(), "words of both fivewords.txt and fivewords-pool.txt")
        unspelt = [line for line in pool if builder.unspelt(line.decode("ascii").strip())]
        self.assertEqual(unspelt, [], "words the pool leaves out")

    def test_the_word_files_are_in_order_and_judge_each_word_once(self):
        files = builder.read_word_files()
        self.assertEqual(set(files), set(builder.WORD_FILES))
        votes = builder.read_votes(os.path.join(HERE, builder.VOTES_FILE))
        builder.check_votes(files, votes)


if __name__ == "__main__":
    unittest.main()
