#!/usr/bin/env python3
"""Plays scripted sessions through the built fiveletter binary.

Each case runs the binary in a scratch folder holding its own fivewords.txt,
pipes the typed input into it, and compares standard output and the exit
status byte for byte.

Usage: session_test.py [--run-with EMULATOR] [--crlf] PATH_TO_FIVELETTER [SHIPPED_LIST]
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
from sessions import (ASK, CLOSING, FIXTURE, FOLDER, GUESS, LENGTH, MISSING,  # noqa: E402
                      distinct_words, letter, place)


def answer(word):
    return "\nThe answer is %s\n%s" % (word, CLOSING)


def suggest(word, remaining):
    return "%s\n\n%d\n\n" % (word, remaining)


# name, word list, typed input, expected output, expected exit status
CASES = [
    ("whole turns then the answer", FIXTURE,
     "slate 3 3 3 3 3\ncynic 1 1 1 1 1\n0\n",
     ASK + suggest("fuzzy", 4) + ASK + answer("cynic"), 0),
    ("seven-letter guess warns twice and plays its first five", FIXTURE,
     "slatexy 3 3 3 3 3\n",
     GUESS + LENGTH * 2 + ASK[len(GUESS):] + suggest("fuzzy", 4) + GUESS + "\n", 0),
    ("tokens that are no code are ignored", FIXTURE,
     "crane 0 x 2abc 99999999999 1\0 crane -4 +9 1.0 - 0003x\n",
     ASK + suggest("fuzzy", 15) + ASK + suggest("fuzzy", 15) + GUESS + "\n", 0),
    ("grey surplus copy after yellows keeps the answer", FIXTURE,
     "eerie 2 2 3 3 3\n",
     ASK + suggest("steel", 2) + GUESS + "\n", 0),
    ("grey surplus copy after green finds the answer", FIXTURE,
     "melee 3 2 2 1 3\n7\n",
     ASK + answer("steel"), 0),
    ("count starts at the live words of a list with blank lines",
     "fuzzy\n\njazzy\n\n\ncivic\n", "xxxxx 0 0 0 0 0\nfuzzy 3 3 3 3 3\n",
     ASK + suggest("fuzzy", 3) + ASK + answer("civic") + "\n", 0),
    ("missing word list", MISSING, "crane 1 1 1 1 1\n", "File failed to open!\n", 1),
    ("word list that is a folder", FOLDER, "", "File failed to open!\n", 1),
    ("empty word list", "", "crane\n",
     "The word list fivewords.txt holds no words\n", 1),
    ("word list of blank lines", "\n\r\n\n", "",
     "The word list fivewords.txt holds no words\n", 1),
    ("carriage returns are not part of a word", "fuzzy\r\njazzy\r\n",
     "xxxxx 9 9 9 9 9\n", ASK + suggest("fuzzy", 2) + GUESS + "\n", 0),
    ("text after the last slot is reported once", distinct_words(2311) + "extra\n",
     "", "Only the first 2311 lines of fivewords.txt are used\n" + GUESS + "\n", 0),
    ("a one-letter line after the last slot is reported", distinct_words(2311) + "\n x\n",
     "", "Only the first 2311 lines of fivewords.txt are used\n" + GUESS + "\n", 0),
    # Only five letters are ever compared: a cut line plays as a long one would.
    ("a long line is kept cut", "jazzy\n" + "q" * 1000 + "\nfuzzy\n",
     "xxxxx 0 0 0 0 0\nqqqqq 1 1 1 1 1\n0\n",
     ASK + suggest("q" * 64 + "...", 3) + ASK + answer("q" * 64 + "..."), 0),
    ("blank lines after the last slot are not reported",
     distinct_words(2311) + "\n\r\n", "", GUESS + "\n", 0),
    ("a short word has no letter past its end", "ab\nfuzzy\njazzy\n",
     "xxxxy 0 0 0 0 1\n", ASK + suggest("fuzzy", 2) + GUESS + "\n", 0),
    ("codes past the end of a short guess are ignored", FIXTURE,
     "cy 1 1 3 3 3\n\n5",
     ASK + answer("cynic"), 0),
    ("end of input among the codes", FIXTURE, "slate 3 3",
     GUESS + letter(1) + letter(2) + letter(3) + "\n", 0),
    ("end of input at once", FIXTURE, "", GUESS + "\n", 0),
    ("no word left", FIXTURE, "fuzzy 1 1 1 1 3\ncrane\n",
     ASK + "No words left! Check the colours you entered; the answer may not be in "
     "fivewords.txt\n", 0),
    ("a guess in capitals that leaves no word gets a hint", FIXTURE, "CRANE 3 2 3 3 3\n",
     ASK + "No words left! Check the colours you entered; the answer may not be in "
     "fivewords.txt\nType guesses in lower case, letters a to z only\n", 0),
    ("any token closes the answer and nothing after it is read", FIXTURE,
     "cynic 1 1 1 1 1 x\nslate 3 3 3 3 3\n",
     ASK + answer("cynic"), 0),
    ("empty lines do not close the answer: the end of input does", FIXTURE,
     "cynic 1 1 1 1 1\n\n\n", ASK + answer("cynic") + "\n", 0),
    ("one word left after the sixth guess is announced", FIXTURE,
     "xxxxx 0 0 0 0 0\n" * 5 + "cynic 1 1 1 1 1\n0\n",
     (ASK + suggest("fuzzy", 15)) * 5 + ASK + answer("cynic"), 0),
    ("six turns, then the end", FIXTURE, "xxxxx 0 0 0 0 0\n" * 7,
     (ASK + suggest("fuzzy", 15)) * 6, 0),
    ("suggestions follow the grades, not the file order",
     "crane\nslate\njazzy\neerie\nfuzzy\nstale\n",
     "xxxxx 0 0 0 0 0\nfxxxx 3 0 0 0 0\njxxxx 3 0 0 0 0\nxxrxx 0 0 3 0 0\n",
     ASK + suggest("fuzzy", 6) + ASK + suggest("jazzy", 5) + ASK + suggest("eerie", 4)
     + ASK + suggest("stale", 2) + GUESS + "\n", 0),
    ("capital letters only match capitals", "CRANE\ncrane\n", "crane 1 1 1 1 1\n0",
     ASK + answer("crane"), 0),
    # Lists as editors save them: each word must still be one that can win.
    ("a byte-order mark is no part of the first word", "\xef\xbb\xbfcynic\nfuzzy\n",
     "cynic 1 1 1 1 1\n0\n", ASK + answer("cynic"), 0),
    ("blanks around a word are no part of it", " cynic\t\nfuzzy \n\f\n",
     "cynic 1 1 1 1 1\n0\n", ASK + answer("cynic"), 0),
    ("a trailing blank is not printed", "fuzzy \njazzy\ncivic\n", "xxxxx 0 0 0 0 0\n",
     ASK + suggest("fuzzy", 3) + GUESS + "\n", 0),
    ("every carriage return is a blank", "cynic\r\r\nfuzzy\r\n",
     "cynic 1 1 1 1 1\n0\n", ASK + answer("cynic"), 0),
    ("a word listed twice is one candidate", "crane\nslate\ncrane\n",
     "crane 1 1 1 1 1\n0\n", ASK + answer("crane"), 0),
    ("a control-Z byte is a byte like any other", "fuzzy\n\x1a\njazzy\n",
     "xxxxx 0 0 0 0 0\n", ASK + suggest("\x1a", 3) + GUESS + "\n", 0),
]


def shipped_cases(shipped):
    """Sessions on the shipped list. They pin the letter weights: a change to
    any weight reorders the list and changes what is suggested."""
    return [
        ("shipped list: a full list starts at 2311", shipped, "xxxxx 0 0 0 0 0\n",
         ASK + suggest("fuzzy", 2311) + GUESS + "\n", 0),
        ("shipped list: five greens announce the guess", shipped,
         "crane 1 1 1 1 1\n0\n", ASK + answer("crane"), 0),
        ("shipped list: the README's example session", shipped,
         "crane 3 2 3 3 3\nfurry 1 3 2 3 3\n0\n",
         ASK + suggest("furry", 91) + ASK + answer("floor"), 0),
    ]


def run(command, words, typed):
    with tempfile.TemporaryDirectory() as scratch:
        place(os.path.join(scratch, "fivewords.txt"), words)
        done = subprocess.run(command, cwd=scratch, input=typed.encode("latin-1"),
                              stdout=subprocess.PIPE, timeout=60)
        return done.stdout, done.returncode


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--run-with", default="")
    parser.add_argument("--crlf", action="store_true")
    parser.add_argument("binary")
    parser.add_argument("shipped", nargs="?")
    args = parser.parse_args()
    command = shlex.split(args.run_with) + [os.path.abspath(args.binary)]
    cases = list(CASES)
    if args.shipped:
        with open(args.shipped, "rb") as f:
            shipped = f.read().decode("latin-1")
        cases += shipped_cases(shipped)
    failed = 0
    for name, words, typed, output, status in cases:
        if args.crlf:
            output = output.replace("\n", "\r\n")
        got, code = run(command, words, typed)
        if got != output.encode("latin-1") or code != status:
            failed += 1
            print("FAIL %s\n  expected %r, status %d\n  got      %r, status %d"
                  % (name, output, status, got.decode("latin-1"), code))
    print("%d passed, %d failed" % (len(cases) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
