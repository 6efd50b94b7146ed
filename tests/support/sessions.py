"""What the Python tests that play the built programs share: the programs'
texts written out as the player sees them, apart from the programs' own, so
that a changed text fails the tests; word lists to play on; and the files of a
scratch folder. Each test puts this folder first on sys.path to import it,
wherever it is run from."""
import os

# The assistant's texts.
GUESS = "Enter your guess: "
LENGTH = "Error guess length! Words can only be five letters long\n"
CLOSING = "Enter any number to continue: "


def letter(j):
    """The question for the colour of letter `j`, from 1 to 5."""
    return "Was letter %d green(1), yellow(2), or grey(3)? " % j


# The prompts of one whole turn: the guess, then the colour of each letter.
ASK = GUESS + "".join(letter(j) for j in range(1, 6))

# The coach's texts.
PROMPT = "Guess and colours: "
GREETING = ("Type each guess and its colours, like slate 33213 "
            "(1 green, 2 yellow, 3 grey), or help.\n")
BAD_COLOURS = "The colours need five digits 1 to 3, like slate 33213.\n"
UNKNOWN = "Type a guess and its colours, like slate 33213, or help.\n"


def wins(games, mean, left=True):
    """The cost line: from the start its mean counts every guess; mid-game,
    the guesses still to come."""
    what = "all %d games%s" % (games, " left" if left else "")
    return "It wins %s, %s %sguesses on average.\n" % (what, mean, "more " if left else "")


def first(word, games, mean):
    return "Best first guess: %s\n%s" % (word, wins(games, mean, left=False))


def best(word, games, mean, apart=False):
    """The best next guess over `games` words that fit; `apart` when it is
    none of them."""
    said = ", which can't be the answer but tells the %d words apart best." % games
    return "Best next guess: %s%s\n%s" % (word, said if apart else "", wins(games, mean))


def fit(count, words=None):
    return "%d words fit%s.\n" % (count, ": " + ", ".join(words) if words else "")


# The coach on the shipped list: its first guess, its start, and what slate
# 33333 (none of s, l, a, t, e) leaves.
SLATE = first("slate", 2311, "3.44")
START = GREETING + SLATE + PROMPT
NO_SLATE = fit(237) + best("grind", 237, "2.84")

# The rating of each guess typed, before the words that fit, and the line
# that sums up a game before the next one begins.
ONE_OF_BEST = "Your guess is one of the best.\n"
NOT_RATED = "Your guess is not rated: that would take too long.\n"
EVERY_BEST = "Every guess was one of the best.\n"


def costs(figure, best_guess):
    return "Your guess costs %s of a guess a game more than %s.\n" % (figure, best_guess)


def loses(more, games, best_guess):
    return "Your guess loses %d more of the %d games than %s.\n" % (more, games, best_guess)


def game_costs(figure):
    return "Your guesses cost %s of a guess over best play.\n" % figure


# The answer to slate 33333 typed at the start.
SLATE_33333 = ONE_OF_BEST + NO_SLATE

# Fifteen words in ascending grade order, with no two graded alike, so the
# start-up ordering keeps file order.
FIXTURE = "".join(w + "\n" for w in (
    "fuzzy jazzy civic cynic cocoa melee comic eerie "
    "river steel tepid coast slate ocean crane").split())


def distinct_words(count):
    """`count` distinct five-letter lines, each ending with a line feed."""
    words = []
    for i in range(count):
        word = ""
        for _ in range(5):
            word = chr(ord("a") + i % 26) + word
            i //= 26
        words.append(word + "\n")
    return "".join(words)


# What place() puts at a path instead of a file's text: nothing, or a folder.
MISSING, FOLDER = object(), object()


def place(path, content):
    """Writes `content` at `path` as bytes of latin-1, one a character; makes
    a folder there for FOLDER, and nothing for MISSING."""
    if content is FOLDER:
        os.mkdir(path)
    elif content is not MISSING:
        with open(path, "wb") as f:
            f.write(content.encode("latin-1"))
