"""What the word-list builder's tests share: the builder as a module, and a
small fixture of its sources (testdata/wordlist: lines of SCOWL, WordNet,
SUBTLEX-US and the Dale-Chall list for a few dozen words, and word files of
its own for them), so that neither scowl, nor WordNet, nor npm needs to be
installed."""
import contextlib
import os
import shutil
import types

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "testdata", "wordlist")
WORD_FILES = os.path.join(FIXTURE, "word-files")
SCRIPT = os.path.join(HERE, "make-wordlist")
# The fixture's sources, as the builder's options.
FIXTURE_OPTIONS = ["--scowl", os.path.join(FIXTURE, "scowl"),
                   "--wordnet", os.path.join(FIXTURE, "wordnet"),
                   "--subtlex", os.path.join(FIXTURE, "subtlex.json"),
                   "--dale-chall", os.path.join(FIXTURE, "dale-chall.js"),
                   "--word-files", WORD_FILES]


def load_builder():
    """The builder as a module: it is a script without a .py name, so its
    source is run into a fresh module rather than imported."""
    module = types.ModuleType("make_wordlist")
    module.__file__ = SCRIPT
    with open(SCRIPT, encoding="utf-8") as f:
        exec(compile(f.read(), SCRIPT, "exec"), module.__dict__)
    return module


builder = load_builder()
# Every file of judgements the builder reads, by the name the tests give it.
READINGS = dict(builder.WORD_FILES, votes=builder.VOTES_FILE, family=builder.FAMILY_FILE)


@contextlib.contextmanager
def wanting(count):
    """The builder's list is `count` words long for a while."""
    wanted = builder.WANTED
    builder.WANTED = count
    try:
        yield
    finally:
        builder.WANTED = wanted


def fixture_sources(word_files=WORD_FILES):
    counts = builder.read_counts(os.path.join(FIXTURE, "subtlex.json"))
    floor = builder.read_dale_chall(os.path.join(FIXTURE, "dale-chall.js"))
    return builder.read_sources(os.path.join(FIXTURE, "scowl"),
                                os.path.join(FIXTURE, "wordnet"), counts, floor, word_files)


def copy_word_files(folder, appended):
    """Copies the fixture's word files and votes into `folder`, with the
    text appended[name] at the end of the file named ("votes" names the
    votes, "family" the family reading)."""
    for name, path in READINGS.items():
        shutil.copy(os.path.join(WORD_FILES, path), folder)
        with open(os.path.join(folder, path), "a", encoding="utf-8") as f:
            f.write(appended.get(name, ""))
