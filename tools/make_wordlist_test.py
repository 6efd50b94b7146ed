#!/usr/bin/env python3
"""Tests the rules and the order of tools/make-wordlist, and how it reads
its sources and word files, on a small fixture of them (see wordlist_fixture)."""
import io
import itertools
import os
import tempfile
import unittest

from wordlist_fixture import FIXTURE, WORD_FILES, builder, copy_word_files, fixture_sources

# word, the rule that leaves it out (None: it qualifies), and why
VERDICTS = [
    ("crane", None, "a base word"),
    # The regular inflection rule, and what WordNet clears of it.
    ("years", "inflection", "the plural of year"),
    ("boxes", "inflection", "the -es plural of box"),
    ("cries", "inflection", "the plural of cry, its y an i"),
    ("tried", "inflection", "the past tense of try, its y an i"),
    ("upped", "inflection", "the past tense of up, its last consonant doubled"),
    ("thing", None, "no -ing form of the: a stem needs a vowel"),
    ("glums", None, "glum is no word of the levels"),
    ("brass", None, "no plural of bras: WordNet holds brass, not bras"),
    ("eaves", None, "WordNet holds eaves, not eave"),
    ("tongs", None, "WordNet holds tongs, not tong"),
    ("tweed", None, "twee is no verb"),
    ("doled", "inflection", "dole is a verb (dole out), though doled is a word of its own"),
    ("eking", "inflection", "eke is a verb (eke out)"),
    ("whats", "inflection", "WordNet has no function words to clear it"),
    ("yours", "inflection", "nor this"),
    # Forms of other words by WordNet.
    ("abler", "irregular form", "comparative of able"),
    ("safer", "irregular form", "comparative of safe"),
    ("wryer", "irregular form", "in WordNet's exceptions"),
    ("weest", "irregular form", "superlative of wee"),
    ("boxer", None, "an -er word, but box is no adjective"),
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
    ("would", None, "no -men plural, though woman is a noun"),
    ("geese", "irregular form", "plural of goose"),
    # Headwords, but only for the form over again (a set of teeth).
    ("teeth", "not base", "the plural of tooth, listed"),
    ("finer", "not base", "WordNet's one sense is the comparative of fine"),
    ("algae", "not base", "WordNet's one sense is alga's"),
    ("given", "not base", "listed, though WordNet holds a given and the floor lists it"),
    # The word files.
    ("gonna", "not base", "a spoken contraction"),
    ("saith", "not base", "an archaic form"),
    ("techs", "not base", "a plural whose stem the levels lack"),
    ("penis", "excluded", "a word for a sexual organ"),
    ("urine", "excluded", "bodily waste"),
    ("lynch", "excluded", "violence against people"),
    ("icing", None, "an addition: a topping, not the act of icing"),
    ("media", None, "an addition: the press"),
    ("being", None, "an addition: a living being, not the -ing form of be"),
    ("broke", None, "an addition: out of money, not the past tense of break"),
    # Judgement.
    ("kraal", "judged out", "foreign"),
    ("afore", "judged out", "archaic"),
    ("zesty", None, "judged well known, at level 60"),
    ("mamma", None, "judged borderline, and in the floor"),
]

# word of the fixture's votes, its verdict, and why
VOTES = [
    ("speak", "voted out", "one reader accepts it: a large count does not overrule the votes"),
    ("jazzy", None, "two readers accept it"),
    ("crane", None, "three readers accept it"),
    ("mamma", None, "no reader accepts it, but the floor holds it"),
    ("kraal", "judged out", "the judged-out file decides before the votes"),
]

# word of the pool, the group that places it, and why
PLACEMENTS = [
    ("media", "core", "an addition"),
    ("donut", "core", "an addition that level 35 lists as a variant spelling"),
    ("acorn", "core", "in the floor, though of level 70"),
    ("crane", "everyday", "judged"),
    ("zesty", "well known", "judged"),
    ("knish", "borderline", "judged"),
    # A large count ranks a word that no file judges, at levels 10 to 40 only.
    ("plaid", "core", "level 40, counted 51 times: above the large count"),
    ("banjo", "not judged", "level 40, counted 50 times: not above it"),
    ("gravy", "not judged", "level 50, counted 500 times"),
]

# The report of the fixture's list cut one word short: row, column, number, and why
REPORT = [
    ("35", "five-letter words", 20, "crane once, at its lower level; fibre is no addition"),
    ("70", "five-letter words", 3, "acorn, kraal and mamma"),
    ("70", "left out: judged out", 1, "kraal"),
    ("10", "left out: irregular form", 5, "began, lying, taken, women and safer"),
    ("40", "qualify, too late", 1, "jazzy, the last word: two readers accept it"),
    ("10", "left out: voted out", 1, "speak: one reader accepts it"),
    ("core", "qualify", 23, "all taken"),
    ("core", "taken", 23, "all taken"),
    ("not judged", "qualify", 3, "would, banjo and gravy"),
    ("not judged", "taken", 3, "all three: the cut falls after them, at jazzy"),
    ("3 of 3", "read", 31, "every word the fixture's votes hold but four"),
    ("3 of 3", "of them, in the floor", 1, "acorn, of the 31 taken"),
    ("2 of 3", "qualify, too late", 1, "jazzy"),
    ("1 of 3", "left out: voted out", 1, "speak"),
    ("1 of 3", "left out by another rule", 1, "kraal, judged out"),
    ("0 of 3", "of them, in the floor", 1, "mamma"),
    ("2", "form", 1, "the second reader calls speak a form"),
    ("1", "accept", 32, "all but jazzy, mamma and kraal"),
    ("1 of 3", "words", 1, "loner, which one reader of the family reading marks"),
    ("1 of 3", "left out: excluded", 0, "one reader's mark leaves no word out"),
]


def accepted_by_all(sources, words):
    """`sources` with every one of `words` read and accepted by every reader."""
    sources.votes.update({word: ("test", ("accept",) * builder.READERS) for word in words})
    return sources


class VerdictTest(unittest.TestCase):
    def test_each_word_gets_its_verdict(self):
        # Every word accepted, so that only the rules decide.
        sources = accepted_by_all(fixture_sources(), [word for word, _, _ in VERDICTS])
        for word, rule, why in VERDICTS:
            with self.subTest(word=word, why=why):
                self.assertEqual(builder.verdict(word, sources), rule)

    def test_outside_the_floor_a_word_needs_two_accepting_readers(self):
        sources = fixture_sources()
        for word, rule, why in VOTES:
            with self.subTest(word=word, why=why):
                self.assertEqual(builder.verdict(word, sources), rule)

    def test_a_word_no_reader_read_is_voted_out_an_addition_too(self):
        sources = fixture_sources()
        for word in ("crane", "media"):
            del sources.votes[word]
            self.assertEqual(builder.verdict(word, sources), "voted out", word)

    def test_additions_bring_back_what_the_form_rules_leave_out(self):
        sources = accepted_by_all(fixture_sources(), ["being", "broke"])
        sources.additions = set()
        self.assertEqual(builder.verdict("being", sources), "inflection")
        self.assertEqual(builder.verdict("broke", sources), "irregular form")

    def test_the_floor_overrules_judgement_but_not_the_rules(self):
        sources = fixture_sources()
        sources.floor = sources.floor | {"kraal", "penis"}
        self.assertIsNone(builder.verdict("kraal", sources))
        self.assertEqual(builder.verdict("penis", sources), "excluded")


    def test_two_readers_of_the_family_reading_exclude_a_word_one_does_not(self):
        # mamma is in the floor, which the exclusions overrule.
        marks = ("mamma insult keep atrocity\ntweed keep keep insult\n"
                 "woman figure slang insult\nzesty keep keep keep\n")
        with tempfile.TemporaryDirectory() as folder:
            copy_word_files(folder, {"family": marks})
            sources = fixture_sources(folder)
        for word, rule in (("mamma", "excluded"), ("woman", "excluded"), ("tweed", None),
                           ("loner", None), ("zesty", None)):
            with self.subTest(word=word):
                self.assertEqual(builder.verdict(word, sources), rule)
        # And the report counts them by the number of readers marking.
        _, report = builder.choose(sources)
        self.assertEqual(report["family"], {3: {"marked": 1, "left out": 1},
                                            2: {"marked": 1, "left out": 1},
                                            1: {"marked": 2, "left out": 0}})

    def test_the_floor_column_counts_only_floor_words_taken(self):
        # given is in the floor, but left out as not base: read by every
        # reader, it is no floor word taken.
        sources = accepted_by_all(fixture_sources(), ["given"])
        _, report = builder.choose(sources)
        row = report["votes"]["accepting"][builder.READERS]
        self.assertEqual(row["taken, in the floor"], 1)  # acorn
        self.assertEqual(row["another rule"], 1)  # given


class ChooseTest(unittest.TestCase):
    def setUp(self):
        self.wanted = builder.WANTED
        self.sources = fixture_sources()
        builder.WANTED = 10 ** 6
        self.everything, _ = builder.choose(self.sources)

    def tearDown(self):
        builder.WANTED = self.wanted

    def group(self, word):
        level = dict((w, i) for i, w in builder.pool(self.sources))[word]
        return builder.placement(word, level, self.sources)[0]

    def test_core_then_judgement_by_tier(self):
        words = self.everything
        self.assertEqual(len(set(words)), len(words))
        # The additions of level 10 first, in byte order, then the counted words.
        self.assertEqual(words[:3], ["being", "broke", "media"])
        groups = [builder.GROUPS.index(self.group(w)) for w in words if w != "jazzy"]
        self.assertEqual(groups, sorted(groups))
        core = [w for w in words if self.group(w) == "core"]
        # The floor brings acorn and mamma, of level 70, into the core, by
        # their counts; the fixture's other words of levels 10 to 40 come by
        # their counts too.
        self.assertEqual(core[-2:], ["acorn", "mamma"])
        self.assertIn("lower", core)
        # Below the core, judgement: crane (everyday, level 35) before zesty
        # (well known, level 60) before knish (borderline, level 55). Only
        # then jazzy: well known, but two readers accept it, not three.
        tail = words[len(core):]
        self.assertLess(tail.index("crane"), tail.index("zesty"))
        self.assertLess(tail.index("zesty"), tail.index("knish"))
        self.assertEqual(tail[-1], "jazzy")
        for word in ("kraal", "afore", "urine", "given", "years", "fibre", "speak"):
            self.assertNotIn(word, words)

    def test_each_word_gets_its_group(self):
        for word, group, why in PLACEMENTS:
            with self.subTest(word=word, why=why):
                self.assertIn(word, self.everything)
                self.assertEqual(self.group(word), group)

    def test_without_the_floor_a_borderline_word_comes_by_its_tier_and_its_votes(self):
        self.sources.floor = set()
        words, _ = builder.choose(self.sources)
        self.assertNotIn("mamma", words)  # no reader accepts it
        accepted_by_all(self.sources, ["mamma"])
        words, _ = builder.choose(self.sources)
        self.assertEqual(self.group("mamma"), "borderline")
        self.assertLess(words.index("knish"), words.index("mamma"))

    def test_the_report_of_a_cut_list_counts_every_word_of_the_pool(self):
        builder.WANTED = len(self.everything) - 1
        words, report = builder.choose(self.sources)
        self.assertEqual(words, self.everything[:-1])
        builder.check_floor(words, self.sources)
        out = io.StringIO()
        builder.write_report(report, out)
        # Both tables as {(a row's first cell, column): the number there}.
        cells = {}
        for table in out.getvalue().split("\n\n"):
            lines = table.splitlines()
            for line in lines:
                self.assertRegex(line, r"^\|.*\|$")
            header, delimiter, *rows = ([cell.strip() for cell in line.split("|")[1:-1]]
                                        for line in lines)
            # Markdown draws a table only when its delimiter row has a cell
            # under each cell of the header.
            self.assertEqual(len(delimiter), len(header), lines[1])
            for cell in delimiter:
                self.assertRegex(cell, r"^:?-+:?$")
            for first, *numbers in rows:
                self.assertEqual(1 + len(numbers), len(header), first)
                cells.update(((first, column), int(number))
                             for column, number in zip(header[1:], numbers))
        for row, column, number, why in REPORT:
            with self.subTest(row=row, column=column, why=why):
                self.assertEqual(cells[row, column], number)
        for level in map(str, builder.LEVELS):
            placed = cells[level, "taken"] + cells[level, "qualify, too late"]
            left_out = sum(cells[level, "left out: " + rule] for rule in builder.RULES)
            self.assertEqual(cells[level, "five-letter words"], placed + left_out, level)
        self.assertEqual(sum(cells[group, "qualify"] for group in builder.GROUPS),
                         len(self.everything))
        for accepting in range(builder.READERS + 1):
            row = "%d of %d" % (accepting, builder.READERS)
            fates = ("taken", "qualify, too late", "left out: voted out",
                     "left out by another rule")
            self.assertEqual(cells[row, "read"], sum(cells[row, fate] for fate in fates), row)
        self.assertEqual(sum(cells[group, "taken"] for group in builder.GROUPS), len(words))


class SourcesTest(unittest.TestCase):
    def test_a_capitalised_entry_is_no_count_of_the_word(self):
        counts = builder.read_counts(os.path.join(FIXTURE, "subtlex.json"))
        self.assertEqual(counts["Lynch"], 257)  # the name, mostly
        self.assertNotIn("lynch", counts)

    def test_dale_chall_words_are_read_out_of_the_module(self):
        floor = builder.read_dale_chall(os.path.join(FIXTURE, "dale-chall.js"))
        self.assertEqual(floor, {"acorn", "given", "mamma"})  # not a, apples, can't

    def test_blank_lines_in_the_word_files_are_no_words(self):
        with tempfile.TemporaryDirectory() as folder:
            copy_word_files(folder, dict.fromkeys(builder.WORD_FILES, "\n   \n"))
            words = {name: set(found) for name, found in builder.read_word_files(folder).items()}
        self.assertEqual(words, {name: set(found) for name, found in
                                 builder.read_word_files(WORD_FILES).items()})

    def test_a_comment_starts_a_section_in_order_of_its_own_in_judged_out_only(self):
        # The judged-out file's sections, one for each reason, are each in
        # byte order; every other file is in byte order from top to bottom.
        for name, path in builder.WORD_FILES.items():
            with self.subTest(file=path), tempfile.TemporaryDirectory() as folder:
                copy_word_files(folder, {name: "#\n# Another section.\nabler\n"})
                if name in builder.SECTIONED:
                    self.assertIn("abler", builder.read_word_files(folder)[name])
                    continue
                with self.assertRaisesRegex(ValueError, "abler is out of byte order"):
                    builder.read_word_files(folder)

    def test_a_word_in_two_files_fails_for_every_pair(self):
        # The message names the first of the words shared in byte order, where
        # the later file of the two, in the order the builder lists them, holds
        # it, and where the earlier one does.
        for first, second in itertools.combinations(builder.WORD_FILES, 2):
            paths = (builder.WORD_FILES[second], builder.WORD_FILES[first])
            with self.subTest(files=paths), tempfile.TemporaryDirectory() as folder:
                copy_word_files(folder, dict.fromkeys((first, second), "zonal\nzooms\n"))
                # zonal is the first line after the fixture's own.
                places = ["%s:%d" % (os.path.join(folder, path),
                                     count_lines(os.path.join(WORD_FILES, path)) + 1)
                          for path in paths]
                with self.assertRaises(ValueError) as raised:
                    builder.read_word_files(folder)
                self.assertEqual(str(raised.exception), "%s: zonal is also in %s" % tuple(places))


def count_lines(path):
    with open(path, encoding="utf-8") as f:
        return len(f.readlines())


if __name__ == "__main__":
    unittest.main()
