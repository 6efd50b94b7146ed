#!/usr/bin/env python3
"""Tests tools/make-wordlist on a small fixture of its sources (testdata/wordlist:
lines of SCOWL, WordNet, SUBTLEX-US and the Dale-Chall list for a few dozen
words), with the committed word files, so that neither scowl, nor WordNet, nor
npm needs to be installed."""
import contextlib
import io
import os
import shutil
import subprocess
import sys
import tempfile
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "testdata", "wordlist")
SCRIPT = os.path.join(HERE, "make-wordlist")
# The fixture's sources, as the builder's options.
FIXTURE_OPTIONS = ["--scowl", os.path.join(FIXTURE, "scowl"),
                   "--wordnet", os.path.join(FIXTURE, "wordnet"),
                   "--subtlex", os.path.join(FIXTURE, "subtlex.json"),
                   "--dale-chall", os.path.join(FIXTURE, "dale-chall.js")]


def load_builder():
    """The builder as a module: it is a script without a .py name, so its
    source is run into a fresh module rather than imported."""
    module = types.ModuleType("make_wordlist")
    module.__file__ = SCRIPT
    with open(SCRIPT, encoding="utf-8") as f:
        exec(compile(f.read(), SCRIPT, "exec"), module.__dict__)
    return module


builder = load_builder()


def fixture_sources():
    counts = builder.read_counts(os.path.join(FIXTURE, "subtlex.json"))
    floor = builder.read_dale_chall(os.path.join(FIXTURE, "dale-chall.js"))
    return builder.read_sources(os.path.join(FIXTURE, "scowl"),
                                os.path.join(FIXTURE, "wordnet"), counts, floor)


# word, the rule that leaves it out (None: it qualifies), and why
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
    ("given", "not base", "listed, though WordNet holds a given and the floor lists it"),
    # The committed lists.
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


class VerdictTest(unittest.TestCase):
    def test_each_word_gets_its_verdict(self):
        sources = fixture_sources()
        for word, rule, why in VERDICTS:
            with self.subTest(word=word, why=why):
                self.assertEqual(builder.verdict(word, sources), rule)

    def test_additions_bring_back_what_the_form_rules_leave_out(self):
        sources = fixture_sources()
        sources.additions = set()
        self.assertEqual(builder.verdict("being", sources), "inflection")
        self.assertEqual(builder.verdict("broke", sources), "irregular form")

    def test_the_floor_overrules_judgement_but_not_the_rules(self):
        sources = fixture_sources()
        sources.floor = sources.floor | {"kraal", "penis"}
        self.assertIsNone(builder.verdict("kraal", sources))
        self.assertEqual(builder.verdict("penis", sources), "excluded")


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
        groups = [builder.GROUPS.index(self.group(w)) for w in words]
        self.assertEqual(groups, sorted(groups))
        core = [w for w in words if self.group(w) == "core"]
        # The floor brings acorn and mamma, of level 70, into the core, by
        # their counts; the fixture's other words of levels 10 to 40 come by
        # their counts too.
        self.assertEqual(core[-2:], ["acorn", "mamma"])
        self.assertIn("lower", core)
        # Below the core, judgement: crane (everyday, level 35) before zesty
        # (well known, level 60) before knish (borderline, level 55).
        self.assertLess(words.index("crane"), words.index("zesty"))
        self.assertLess(words.index("zesty"), words.index("knish"))
        for word in ("kraal", "afore", "urine", "given", "years"):
            self.assertNotIn(word, words)

    def test_without_the_floor_a_borderline_word_comes_by_its_tier(self):
        self.sources.floor = set()
        words, _ = builder.choose(self.sources)
        self.assertEqual(self.group("mamma"), "borderline")
        self.assertLess(words.index("knish"), words.index("mamma"))

    def test_the_cut_falls_in_the_last_tier_reached(self):
        builder.WANTED = len(self.everything) - 1
        words, report = builder.choose(self.sources)
        self.assertEqual(words, self.everything[:-1])
        self.assertEqual(report["groups"]["borderline"]["taken"],
                         report["groups"]["borderline"]["qualify"] - 1)
        self.assertEqual(sum(row["too late"] for row in report["levels"]), 1)
        builder.check_floor(words, self.sources)

    def test_a_floor_that_does_not_fit_fails(self):
        builder.WANTED = 5
        words, _ = builder.choose(self.sources)
        with self.assertRaisesRegex(ValueError, "floor"):
            builder.check_floor(words, self.sources)

    def test_report_counts_every_word_of_the_pool(self):
        _, report = builder.choose(self.sources)
        out = io.StringIO()
        builder.write_report(report, out)
        lines = out.getvalue().splitlines()
        for rule in builder.RULES:
            self.assertIn("left out: " + rule, lines[0])
        for group in builder.GROUPS:
            self.assertTrue(any(line.startswith("| %s |" % group) for line in lines))
        for row in report["levels"]:
            self.assertEqual(row["pool"], row["taken"] + row["too late"]
                             + sum(row[rule] for rule in builder.RULES))


class SourcesTest(unittest.TestCase):
    def test_a_capitalised_entry_is_no_count_of_the_word(self):
        counts = builder.read_counts(os.path.join(FIXTURE, "subtlex.json"))
        self.assertEqual(counts["Lynch"], 257)  # the name, mostly
        self.assertNotIn("lynch", counts)

    def test_dale_chall_words_are_read_out_of_the_module(self):
        floor = builder.read_dale_chall(os.path.join(FIXTURE, "dale-chall.js"))
        self.assertEqual(floor, {"acorn", "given", "mamma"})

    def test_a_word_in_two_files_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            for path in builder.WORD_FILES.values():
                shutil.copy(os.path.join(HERE, path), folder)
            with open(os.path.join(folder, builder.WORD_FILES["excluded"]), "a") as f:
                f.write("crane\n")
            with self.assertRaisesRegex(ValueError, "crane"):
                builder.read_word_files(folder)


class BuildTest(unittest.TestCase):
    """The whole build, writing a target in a folder of its own."""

    OLD = b"an older list\n"

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="make_wordlist_test.")
        self.target = os.path.join(self.folder, "fivewords.txt")
        with open(self.target, "wb") as f:
            f.write(self.OLD)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def test_a_build_replaces_the_target(self):
        wanted = builder.WANTED
        try:
            builder.WANTED = 10 ** 6
            builder.WANTED = len(builder.choose(fixture_sources())[0]) - 1
            with contextlib.redirect_stderr(io.StringIO()) as report:
                builder.build(FIXTURE_OPTIONS + [self.target])
            chosen, _ = builder.choose(fixture_sources())
        finally:
            builder.WANTED = wanted
        with open(self.target, encoding="ascii") as f:
            self.assertEqual(f.read(), "".join(word + "\n" for word in chosen))
        self.assertEqual(os.listdir(self.folder), ["fivewords.txt"])
        self.assertIn("| core |", report.getvalue())

    def test_a_failed_build_leaves_the_target_untouched(self):
        missing = os.path.join(self.folder, "missing")
        fixture = dict(zip(FIXTURE_OPTIONS[::2], FIXTURE_OPTIONS[1::2]))

        def options(**changed):
            merged = dict(fixture, **{"--" + k.replace("_", "-"): v for k, v in changed.items()})
            return [arg for option in merged.items() if option[1] for arg in option]

        no_npm = {"PATH": self.folder}
        cases = [
            ("a missing source", options(subtlex=missing), None, "missing"),
            ("a missing level", options(scowl=self.folder), None, "english-words.10"),
            ("too few words", options(), None, "2311 needed"),
            ("no npm to fetch the counts", options(subtlex=None), no_npm, "npm"),
            ("no usable target", options(), None, "usage"),
        ]
        for why, args, env, reason in cases:
            with self.subTest(why=why):
                target = [] if why == "no usable target" else [self.target]
                run = subprocess.run([sys.executable, SCRIPT] + args + target, env=env,
                                     capture_output=True, text=True)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
                self.assertTrue(run.stderr.startswith("make-wordlist: "), run.stderr)
                self.assertIn(reason, run.stderr)
                with open(self.target, "rb") as f:
                    self.assertEqual(f.read(), self.OLD)
                self.assertEqual(os.listdir(self.folder), ["fivewords.txt"])


if __name__ == "__main__":
    unittest.main()
