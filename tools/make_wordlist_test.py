#!/usr/bin/env python3
"""Tests tools/make-wordlist on a small fixture of its sources (testdata/wordlist:
lines of SCOWL, WordNet and SUBTLEX-US for a few dozen words), with the
committed exclusions, not-base and additions files, so that neither scowl, nor
WordNet, nor npm needs to be installed."""
import io
import os
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "testdata", "wordlist")


def load_builder():
    """The builder as a module: it is a script without a .py name, so its
    source is run into a fresh module rather than imported."""
    path = os.path.join(HERE, "make-wordlist")
    module = types.ModuleType("make_wordlist")
    module.__file__ = path
    with open(path, encoding="utf-8") as f:
        exec(compile(f.read(), path, "exec"), module.__dict__)
    return module


builder = load_builder()


def fixture_sources():
    counts = builder.read_counts(os.path.join(FIXTURE, "subtlex.json"))
    return builder.read_sources(os.path.join(FIXTURE, "scowl"),
                                os.path.join(FIXTURE, "wordnet"), counts)


# word, the rule that leaves it out (None: kept), and why
VERDICTS = [
    ("crane", None, "a base word"),
    # The regular inflection rule, and what WordNet clears of it.
    ("years", "inflection", "the plural of year"),
    ("brass", None, "no plural of bras: WordNet holds brass, not bras"),
    ("eaves", None, "WordNet holds eaves, not eave"),
    ("tongs", None, "WordNet holds tongs, not tong"),
    ("tweed", None, "twee is no verb"),
    ("doled", "inflection", "dole is a verb (dole out)"),
    ("eking", "inflection", "eke is a verb (eke out)"),
    ("whats", "inflection", "WordNet has no function words to clear it"),
    ("yours", "inflection", "nor this"),
    # Forms of other words by WordNet.
    ("abler", "irregular form", "comparative of able"),
    ("safer", "irregular form", "comparative of safe"),
    ("wryer", "irregular form", "in WordNet's exceptions"),
    ("weest", "irregular form", "superlative of wee"),
    ("later", None, "an adjective and adverb of its own"),
    ("upper", None, "a noun of its own"),
    ("loner", None, "a noun of its own, not lone + r"),
    ("lower", None, "a verb of its own"),
    ("began", "irregular form", "past tense of begin"),
    ("taken", "irregular form", "a participle, even as an adjective"),
    ("found", None, "a verb of its own (to found a town)"),
    ("bound", None, "a noun, verb and adjective of its own"),
    ("spoke", None, "a noun of its own (of a wheel)"),
    ("lying", "irregular form", "an -ing form stays a participle"),
    ("women", "irregular form", "plural of woman"),
    ("geese", "irregular form", "plural of goose"),
    # Headwords, but only for the form over again (a set of teeth).
    ("teeth", "not base", "the plural of tooth, listed"),
    ("finer", "not base", "WordNet's one sense is the comparative of fine"),
    ("algae", "not base", "WordNet's one sense is alga's"),
    # The committed lists.
    ("gonna", "not base", "a spoken contraction"),
    ("saith", "not base", "an archaic form"),
    ("techs", "not base", "a plural whose stem the levels lack"),
    ("penis", "excluded", "a word for a sexual organ"),
    ("icing", None, "an addition: a topping, not the act of icing"),
    ("media", None, "an addition: the press"),
]


class VerdictTest(unittest.TestCase):
    def test_each_word_gets_its_verdict(self):
        sources = fixture_sources()
        for word, rule, why in VERDICTS:
            with self.subTest(word=word, why=why):
                self.assertEqual(builder.verdict(word, sources), rule)


class ChooseTest(unittest.TestCase):
    def setUp(self):
        self.wanted = builder.WANTED

    def tearDown(self):
        builder.WANTED = self.wanted

    def test_levels_in_order_additions_first_the_last_level_cut_by_use(self):
        sources = fixture_sources()
        qualify = [[w for w in builder.by_use(level, sources.counts)
                    if builder.FIVE_LETTERS.fullmatch(w)
                    and builder.verdict(w, sources) is None] for level in sources.levels]
        builder.WANTED = sum(len(q) for q in qualify[:2]) + 2
        chosen, report = builder.choose(sources)
        self.assertEqual(len(chosen), builder.WANTED)
        self.assertEqual(len(set(chosen)), len(chosen))
        # media, an addition of level 10, comes first; donut, known only as
        # a variant spelling of level 35, first in that level.
        self.assertEqual(chosen[0], "media")
        self.assertEqual(report[0]["added"], 1)
        third = chosen[report[0]["taken"] + report[1]["taken"]:]
        self.assertEqual(third[0], "donut")
        self.assertEqual(report[2]["taken"], 2)
        self.assertEqual(report[3]["taken"] + report[4]["taken"], 0)
        # Every word taken passes the rules, and each level's words that do
        # not are counted under the rule that leaves them out.
        self.assertTrue(all(builder.verdict(w, sources) is None for w in chosen))
        self.assertGreater(report[0]["inflection"] + report[0]["irregular form"], 0)

    def test_report_names_every_rule(self):
        sources = fixture_sources()
        builder.WANTED = 5
        _, report = builder.choose(sources)
        out = io.StringIO()
        builder.write_report(report, out)
        lines = out.getvalue().splitlines()
        self.assertEqual(len(lines), 2 + len(builder.LEVELS))
        for rule in builder.RULES:
            self.assertIn("left out: " + rule, lines[0])


if __name__ == "__main__":
    unittest.main()
