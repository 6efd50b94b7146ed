#!/usr/bin/env python3
"""Plays scripted sessions through the built fiveletter-coach binary.

Each case runs the binary in a scratch folder of its own holding the word
list (the shipped one unless the case brings its own) and the case's pool
file, if any (the shipped one for SHIPPED_POOL), pipes the typed input into it, and compares standard output,
standard error and the exit status byte for byte (under an emulator, the
expected errors need only be among those written).

Usage: coach_session_test.py [--run-with EMULATOR] [--crlf] PATH_TO_COACH SHIPPED_LIST
  --run-with  runs the binary under EMULATOR, a command and its arguments
              separated by spaces (setarch x86_64 -R wine for a Windows build)
  --crlf      expects CR LF line ends, as Windows text mode writes them
"""
import argparse
import os
import shlex
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sessions import (BAD_COLOURS, EVERY_BEST, FIXTURE, FOLDER, GREETING,  # noqa: E402
                      MISSING, NO_SLATE, NOT_RATED, ONE_OF_BEST, PROMPT, SLATE, SLATE_33333,
                      START, UNKNOWN, best, costs, first, fit, game_costs, loses, place)

HARD = "Hard mode: every guess keeps the letters found so far.\n"
WITHIN_5 = "Every game to be won within 5 guesses.\n"
HELP = ("After each guess, type it and the colours the game gave its letters:\n"
        "  slate 33213  or  slate 3 3 2 1 3\n"
        "  1 green: right letter, right place\n"
        "  2 yellow: in the word, but elsewhere\n"
        "  3 grey: not in the word (or no more copies of it)\n"
        "Commands: undo takes back the last guess, help shows this, quit ends.\n")
BAD_GUESS = "A guess needs five letters a to z.\n"
NO_WORD = ("No word gives those colours after your guesses: check for a typing slip, "
           "or undo an earlier one.\n")
NO_WORD_FIRST = "No word gives those colours: check for a typing slip.\n"
USAGE = ("Usage: fiveletter-coach [--hard] [--within N] [--list FILE] [--pool FILE]\n"
         "  --hard       hard mode: every guess keeps the letters found so far\n"
         "  --within N   win every game within N guesses (1 to 6), if it can be done\n"
         "  --list FILE  the word list (fivewords.txt here, or the installed one)\n"
         "  --pool FILE  the wider pool of answers (fivewords-pool.txt, likewise)\n"
         "  --help       show this\n"
         "  --version    show the version\n")
TRY_HELP = "Try 'fiveletter-coach --help'.\n"
# What is said when no file is found: {installed} stands for the installed
# data folder of the binary run.
NO_LIST = ("Can't read the word list: no fivewords.txt here or in {installed}; "
           "give one with --list FILE.\n")
NO_POOL = ("No fivewords-pool.txt here or in {installed}: answers outside the list "
           "won't be found; give one with --pool FILE.\n")
# After the rule a hard-mode guess breaks: the way out of an earlier slip.
UNDO_SLIP = " If a colouring before was a slip, undo takes it back.\n"
# A guess typed a second time in one game is played, as the game plays it.
AGAIN = "qqqqq again tells nothing new; undo takes it back.\n"


def answer(word, guesses):
    return "The answer is %s\nType it in to win in %d guesses.\n" % (word, guesses)


NEW_GAME = "\nNew game.\n" + SLATE + PROMPT
# On the fixture the coach searches its first guess.
FIXTURE_START = GREETING + first("crane", 15, "2.07") + PROMPT

# A pool file of no words: found, so nothing is said of it, and no pool word
# is an answer.
NO_POOL_WORDS = ""
# The shipped pool, fivewords-pool.txt beside the shipped list.
SHIPPED_POOL = object()


def pool_also(count, words=None):
    """The line after a list word named when `count` pool words fit too."""
    said = "1 word of the wider pool fits" if count == 1 else (
        "%d words of the wider pool fit" % count)
    return "If not, %s%s.\n" % (said, ": " + ", ".join(words) if words else "")


# name, arguments, word list (None: the shipped one), pool file, typed input,
# expected output, expected errors, expected exit status
CASES = [
    ("end of input at the start", [], None, NO_POOL_WORDS, "", START + "\n", "", 0),
    ("quit ends at once", [], None, NO_POOL_WORDS, "quit\nslate 33333\n", START, "", 0),
    ("help shows the colours and the commands", [], None, NO_POOL_WORDS, "HELP\n",
     START + HELP + PROMPT + "\n", "", 0),
    ("the README's example session", [], None, NO_POOL_WORDS,
     "crane 32333\nshout 33133\nfloor 11111\nquit\n",
     START + costs("0.02", "slate") + fit(91) + best("shout", 91, "2.52", apart=True) + PROMPT
     + ONE_OF_BEST + fit(5, ["roomy", "fjord", "floor", "glory", "ivory"])
     + best("floor", 5, "1.80") + PROMPT + ONE_OF_BEST + "You won in 3 guesses!\n"
     + game_costs("0.02") + NEW_GAME, "", 0),
    ("a guess, its best next guess, then end of input", [], None, NO_POOL_WORDS,
     "slate 3 3 3 3 3\n", START + SLATE_33333 + PROMPT + "\n", "", 0),
    ("every refusal keeps the game as it was", [], None, NO_POOL_WORDS,
     "slate 33333\nslat 33333\nsl4te 33333\ncrane 3333\ncrane 33334\ncrane\n"
     "33333\nwhat now?\n\nslate 11113\ngourd 33333\n",
     START + SLATE_33333 + PROMPT
     + (BAD_GUESS + PROMPT) * 2 + (BAD_COLOURS + PROMPT) * 3 + (UNKNOWN + PROMPT) * 3
     + NO_WORD + PROMPT + costs("0.03", "grind") + fit(20) + best("nymph", 20, "2.20")
     + PROMPT + "\n", "", 0),
    ("undo takes back one guess at a time", [], None, NO_POOL_WORDS,
     "undo\nslate 33333\ngourd 33333\nundo\nundo\nslate 33333\n",
     START + "Nothing to undo.\n" + PROMPT + SLATE_33333 + PROMPT
     + costs("0.03", "grind") + fit(20) + best("nymph", 20, "2.20") + PROMPT
     + "Took back gourd.\n" + NO_SLATE + PROMPT
     + "Took back slate.\n" + SLATE + PROMPT + SLATE_33333 + PROMPT + "\n", "", 0),
    ("all green wins, and a new game starts", [], None, NO_POOL_WORDS, "Slate 11111\n",
     START + ONE_OF_BEST + "You won in 1 guess!\n" + EVERY_BEST + NEW_GAME + "\n", "", 0),
    ("undo right after an end takes back the guess that ended it, and only then",
     [], None, NO_POOL_WORDS,
     "slate 33333\ngourd 31121\nundo\nundo\nslate 11111\ngourd 33113\nundo\nundo\n",
     START + SLATE_33333 + PROMPT + costs("0.03", "grind") + "1 word fits: round.\n"
     + answer("round", 3) + game_costs("0.03") + NEW_GAME
     + "Took back gourd.\n" + NO_SLATE + PROMPT + "Took back slate.\n" + SLATE + PROMPT
     + ONE_OF_BEST + "You won in 1 guess!\n" + EVERY_BEST + NEW_GAME + costs("0.15", "slate")
     + fit(8, ["blurb", "usurp", "churn", "slurp", "blurt", "spurn", "spurt", "azure"])
     + best("aptly", 8, "2.00", apart=True) + PROMPT + "Took back gourd.\n" + SLATE + PROMPT
     + "Nothing to undo.\n" + PROMPT + "\n", "", 0),
    ("one word left names the answer", [], None, NO_POOL_WORDS, "slate 33333\ngourd 11111x\n"
     "gourd 1 1 1 1 2\ngourd 31121\n",
     START + SLATE_33333 + PROMPT + BAD_COLOURS + PROMPT + NO_WORD + PROMPT
     + costs("0.03", "grind") + "1 word fits: round.\n" + answer("round", 3)
     + game_costs("0.03") + NEW_GAME + "\n", "", 0),
    ("a guess need not be a list word", [], None, NO_POOL_WORDS, "zzzzz 33331\n",
     START + NOT_RATED + fit(6, ["klutz", "blitz", "waltz", "glitz", "fritz", "topaz"]) + best("blitz", 6, "1.83") + PROMPT + "\n", "", 0),
    ("--within 5 keeps every game within five", ["--within", "5"], None, NO_POOL_WORDS,
     "slate 33333\n", GREETING + WITHIN_5 + first("slate", 2311, "3.45") + PROMPT
     + SLATE_33333 + PROMPT + "\n", "", 0),
    ("--hard refuses a guess that breaks the rule and suggests one that keeps it",
     ["--hard"], None, NO_POOL_WORDS,
     "slant 11333\ncrane 33333\nsxxxx 13333\nslope 11323\nslick 11333\n",
     GREETING + HARD + first("slant", 2311, "3.53") + PROMPT
     + ONE_OF_BEST + fit(13) + best("slime", 13, "2.31") + PROMPT
     + "Hard mode: the 1st letter must be S." + UNDO_SLIP + PROMPT
     + "Hard mode: the 2nd letter must be L." + UNDO_SLIP + PROMPT + costs("0.15", "slime")
     + fit(2, ["slump", "slurp"]) + best("slump", 2, "1.50") + PROMPT
     + "Hard mode: the guess must hold P." + UNDO_SLIP + PROMPT + "\n", "", 0),
    ("--hard suggests a guess that keeps the rule but can't be the answer", ["--hard"],
     None, NO_POOL_WORDS, "slant 31233\naloha 21333\n",
     GREETING + HARD + first("slant", 2311, "3.53") + PROMPT
     + ONE_OF_BEST + fit(18) + best("aloha", 18, "2.50") + PROMPT + ONE_OF_BEST
     + fit(4, ["bleak", "gleam", "plead", "clear"]) + best("clamp", 4, "2.00", apart=True)
     + PROMPT + "\n", "", 0),
    ("the pool gives the answer when no list word fits", [], None, "geese\n",
     "slate 23331\nmourn 33333\n",
     START + ONE_OF_BEST + fit(24) + best("mourn", 24, "2.29", apart=True) + PROMPT
     + ONE_OF_BEST + "No word of the list fits, but 1 of the wider pool does: geese.\n"
     + answer("geese", 3) + EVERY_BEST + NEW_GAME + "\n", "", 0),
    ("the search goes on over the pool words that fit", [], None,
     "obese\ngeese\nedise\nzzzzz\nGEESE\n", "slate 23331\nmourn 33333\nedise 23311\n",
     START + ONE_OF_BEST + fit(24) + best("mourn", 24, "2.29", apart=True) + PROMPT
     + ONE_OF_BEST + "No word of the list fits, but 2 of the wider pool do: geese, edise.\n"
     + best("geese", 2, "1.50") + PROMPT + ONE_OF_BEST
     + "No word of the list fits, but 1 of the wider pool does: geese.\n"
     + answer("geese", 4) + EVERY_BEST + NEW_GAME + "\n",
     "Left out line 5 of fivewords-pool.txt: it is not five letters a to z.\n", 0),
    ("a pool that is a folder is no pool", [], None, FOLDER,
     "slate 23331\nmourn 33333\n",
     START + ONE_OF_BEST + fit(24) + best("mourn", 24, "2.29", apart=True) + PROMPT + NO_WORD
     + PROMPT + "\n",
     "Can't read the pool fivewords-pool.txt: answers outside the list won't be found.\n", 0),
    ("lines that are not five letters a to z are left out, and said so once a file",
     [], "slate\nHELLO\ncrane\n\nab\nslate\n", "lines\n\nsheep\nSHEEP\n",
     "slate 13332\n", GREETING + first("slate", 2, "1.50") + PROMPT + ONE_OF_BEST
     + "No word of the list fits, but 1 of the wider pool does: sheep.\n"
     + answer("sheep", 2) + EVERY_BEST + "\nNew game.\n" + first("slate", 2, "1.50") + PROMPT + "\n",
     "Left out 2 lines of fivewords.txt that are not five letters a to z, the first at "
     "line 2.\nLeft out line 4 of fivewords-pool.txt: it is not five letters a to z.\n", 0),
    ("another list gets its first guess from the search", [], FIXTURE, NO_POOL_WORDS,
     "river 33333\n", FIXTURE_START + costs("0.27", "crane")
     + fit(4, ["fuzzy", "jazzy", "cocoa", "coast"])
     + best("cocoa", 4, "1.75") + PROMPT + "\n", "", 0),
    ("six guesses without a win lose the game", [], FIXTURE, NO_POOL_WORDS,
     "qqqqq 33333\n" * 5 + "river 33333\n",
     FIXTURE_START
     + costs("1.00", "crane") + fit(15) + best("crane", 15, "2.07") + PROMPT
     + costs("1.00", "crane") + AGAIN + fit(15) + best("crane", 15, "2.07") + PROMPT
     + costs("1.00", "crane") + AGAIN + fit(15) + best("crane", 15, "2.07") + PROMPT
     + loses(2, 15, "crane") + AGAIN + fit(15) + "Best next guess: crane\n"
     "It wins 13 of the 15 games left, 1.92 more guesses on average.\n" + PROMPT
     + loses(12, 15, "crane") + AGAIN + fit(15) + "Best next guess: fuzzy\n"
     "It wins 1 of the 15 games left, 1.00 more guesses on average.\n" + PROMPT
     + ONE_OF_BEST + "That was your last guess: the game is lost.\n"
     "The words that fit: fuzzy, jazzy, cocoa, coast.\n"
     "Your guesses lose 12 more of the 15 games than best play, and cost 3.00 of a guess "
     "more.\n\nNew game.\n" + first("crane", 15, "2.07") + PROMPT + "\n", "", 0),
    ("a missing list is named with the places looked in", [], MISSING, MISSING,
     "slate 33333\n", "", NO_LIST, 1),
    ("a missing pool is named, and the coach plays on", [], None, MISSING, "",
     START + "\n", NO_POOL, 0),
    ("--list and --pool name the files", ["--pool", "other-pool.txt", "--list", "list.txt"],
     {"list.txt": FIXTURE}, MISSING, "river 33333\n", FIXTURE_START + costs("0.27", "crane")
     + fit(4, ["fuzzy", "jazzy", "cocoa", "coast"])
     + best("cocoa", 4, "1.75") + PROMPT + "\n",
     "Can't read the pool other-pool.txt: answers outside the list won't be found.\n", 0),
    ("--version", ["--version"], MISSING, MISSING, "", "fiveletter-coach 1.0.0\n", "", 0),
    ("a list that is a folder is named", [], FOLDER, MISSING, "", "",
     "Can't read the word list fivewords.txt\n", 1),
    ("a list of no words is named", [], "\n\n", MISSING, "", "",
     "The word list fivewords.txt holds no words\n", 1),
    ("an unknown option is named, with where to look", ["--fast"], None, NO_POOL_WORDS, "", "",
     "fiveletter-coach: --fast: no such option\n" + TRY_HELP, 2),
    ("--help shows the usage", ["--help"], None, NO_POOL_WORDS, "", USAGE, "", 0),
    ("all green names the answer, so it must be a word that fits", [], None, NO_POOL_WORDS,
     "xxxxx 11111\nslate 33322\ncrony 11111\nundo\n",
     START + NO_WORD_FIRST + PROMPT + ONE_OF_BEST + fit(77) + best("deter", 77, "2.56") + PROMPT
     + NO_WORD + PROMPT + "Took back slate.\n" + SLATE + PROMPT + "\n", "", 0),
    ("the answer named, typed all green, wins the game that ended", [], None, NO_POOL_WORDS,
     "slate 33333\ngourd 31121\nround 11111\nundo\n",
     START + SLATE_33333 + PROMPT + costs("0.03", "grind") + "1 word fits: round.\n"
     + answer("round", 3) + game_costs("0.03") + NEW_GAME
     + ONE_OF_BEST + "You won in 3 guesses!\n" + game_costs("0.03") + NEW_GAME
     + "Took back round.\n1 word fits: round.\n" + answer("round", 3) + game_costs("0.03")
     + NEW_GAME + "\n",
     "", 0),
    ("input that ends in the middle of a line is answered on a line of its own", [], None,
     NO_POOL_WORDS, "slate", START + "\n" + BAD_COLOURS + PROMPT + "\n", "", 0),
    ("the answer named, typed in the colours a pool word fits, carries that game on",
     [], None, "dwelt\nknelt\n", "slate 32322\nmotif 33233\nexult 23311\nknelt 11111\n",
     START + ONE_OF_BEST + fit(10, ["exult", "letup", "extol", "towel", "owlet", "filet",
                                    "hotel", "motel", "inlet", "liter"])
     + best("motif", 10, "2.00", apart=True) + PROMPT + ONE_OF_BEST + "1 word fits: exult.\n"
     + answer("exult", 3) + pool_also(2, ["dwelt", "knelt"]) + EVERY_BEST + NEW_GAME
     + ONE_OF_BEST + "No word of the list fits, but 2 of the wider pool do: dwelt, knelt.\n"
     + best("dwelt", 2, "1.50") + PROMPT + ONE_OF_BEST + "You won in 4 guesses!\n"
     + EVERY_BEST + NEW_GAME + "\n",
     "", 0),
    ("the answer named, typed in colours no word fits, begins a new game", [], None,
     "dwelt\nknelt\n", "slate 33333\ngourd 31121\nround 33333\n",
     START + SLATE_33333 + PROMPT + costs("0.03", "grind") + "1 word fits: round.\n"
     + answer("round", 3) + game_costs("0.03") + NEW_GAME + costs("0.12", "slate") + fit(490) + best("slate", 490, "2.86") + PROMPT + "\n", "", 0),
    ("the answer named from the list, with the shipped pool's words that fit too",
     [], None, SHIPPED_POOL, "slate 32322\nmotif 33233\n",
     START + ONE_OF_BEST + fit(10, ["exult", "letup", "extol", "towel", "owlet", "filet",
                                    "hotel", "motel", "inlet", "liter"])
     + best("motif", 10, "2.00", apart=True) + PROMPT + ONE_OF_BEST + "1 word fits: exult.\n"
     + answer("exult", 3) + pool_also(6, ["culet", "dwelt", "ethyl", "knelt", "telex", "telly"])
     + EVERY_BEST + NEW_GAME + "\n",
     "", 0),
    ("one pool word that fits too is named", [], None, SHIPPED_POOL, "slate 12222\n",
     START + ONE_OF_BEST + "1 word fits: steal.\nThe answer is steal\n"
     "Type it in to win in 2 guesses.\n" + pool_also(1, ["stela"]) + EVERY_BEST + NEW_GAME + "\n", "", 0),
    ("more than ten pool words that fit too are counted", [], None, SHIPPED_POOL,
     "slate 22132\n",
     START + ONE_OF_BEST + "1 word fits: leash.\nThe answer is leash\n"
     "Type it in to win in 2 guesses.\n" + pool_also(11) + EVERY_BEST + NEW_GAME + "\n", "", 0),
    ("--within needs a limit of 1 to 6", ["--within", "7"], None, NO_POOL_WORDS, "", "",
     "fiveletter-coach: --within: N is a number from 1 to 6\n" + TRY_HELP, 2),
]


def run(command, words, pool, typed):
    """Runs in a scratch folder holding `words` as fivewords.txt (or, for a
    dict, each of its files) and `pool` as fivewords-pool.txt."""
    with tempfile.TemporaryDirectory() as scratch:
        for name, content in (words.items() if isinstance(words, dict)
                              else [("fivewords.txt", words)]):
            place(os.path.join(scratch, name), content)
        place(os.path.join(scratch, "fivewords-pool.txt"), pool)
        done = subprocess.run(command, cwd=scratch, input=typed.encode("latin-1"),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
        return done.stdout, done.stderr, done.returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--run-with", default="")
    parser.add_argument("--crlf", action="store_true")
    parser.add_argument("binary")
    parser.add_argument("shipped")
    args = parser.parse_args()
    with open(args.shipped, "rb") as f:
        shipped = f.read().decode("latin-1")
    with open(os.path.join(os.path.dirname(args.shipped), "fivewords-pool.txt"), "rb") as f:
        shipped_pool = f.read().decode("latin-1")
    # Where the binary looks for the files it does not find here.
    installed = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(args.binary)),
                                              "..", "share", "fiveletter"))
    failed = 0
    for name, options, words, pool, typed, output, errors, status in CASES:
        command = shlex.split(args.run_with) + [os.path.abspath(args.binary)] + options
        if args.crlf:
            output = output.replace("\n", "\r\n")
            errors = errors.replace("\n", "\r\n")
        got, err, code = run(command, shipped if words is None else words,
                             shipped_pool if pool is SHIPPED_POOL else pool, typed)
        # An emulator may write lines of its own to standard error, and
        # names the installed folder in its own way.
        if args.run_with:
            errors_ok = all(part.encode("latin-1") in err for part in errors.split("{installed}"))
        else:
            errors_ok = err == errors.replace("{installed}", installed).encode("latin-1")
        if (got, code) != (output.encode("latin-1"), status) or not errors_ok:
            failed += 1
            print("FAIL %s\n  expected %r %r, status %d\n  got      %r %r, status %d"
                  % (name, output, errors, status, got.decode("latin-1"),
                     err.decode("latin-1"), code))
    print("%d passed, %d failed" % (len(CASES) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
