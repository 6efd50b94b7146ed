#!/usr/bin/env python3
"""How long the built fiveletter-coach takes to answer every first guess
that leaves many words: for every word of fivewords.txt as the first guess
and every colouring of it that leaves at least MIN list words, the wall time
from the guess and its colours written to a fresh coach to its whole answer,
up to the next "Guess and colours: " prompt (the start, about 0.05 s, left
out).

Those are the answers that leave the search the most to do: in a small
position the search is done in a blink. It prints, for each set of rules
asked for (plain, --within 5, --hard; all three by default), how many first
guesses and colourings it timed, how many took longer than 3 s, and the
slowest COUNT of them. An answer slower than LIMIT seconds counts as over it,
and its coach is killed.

Each answer has a coach process of its own, since what the search learns
from one would answer the next sooner; the coach runs in the repository's
folder, with its standard error in a file. The search runs on every core:
measure on a machine that does nothing else. With MIN 600, about 700 answers
a set of rules, some minutes each.

Usage: coach_many_words.py [--min MIN] [--count COUNT] [--limit SECONDS]
                           [--rules plain|within5|hard]... PATH_TO_COACH
"""
import argparse
import collections
import os
import sys

from coach_latency import ROOT, Coach, CoachError, first_screen, seconds_text

sys.path.insert(0, os.path.join(ROOT, "tools"))
from game_colours import colours  # noqa: E402

RULES = {"plain": [], "within5": ["--within", "5"], "hard": ["--hard"]}
BUDGET = 3.0  # seconds


def list_words():
    with open(os.path.join(ROOT, "fivewords.txt")) as words:
        return [line.strip() for line in words if line.strip()]


def crowded(words, least):
    """(words left, first guess, colours) for every first guess and
    colouring that leaves `least` words or more, most words first."""
    found = []
    for guess in words:
        left = collections.Counter(colours(guess, answer) for answer in words)
        found += [(count, guess, codes) for codes, count in left.items()
                  if count >= least]
    return sorted(found, key=lambda row: (-row[0], row[1], row[2]))


def time_answer(command, line, limit):
    with Coach(command) as coach:
        first_screen(coach)
        seconds, _ = coach.answer(line, limit)
        return seconds


def measure(name, command, positions, options):
    times = []
    for count, guess, codes in positions:
        line = "%s %s" % (guess, codes)
        seconds = time_answer(command, line, options.limit)
        times.append((seconds, count, line))
        print("%s: %s (%d words) %s s" % (name, line, count,
                                          seconds_text(seconds, options.limit, 2)),
              file=sys.stderr)
    times.sort(reverse=True)
    over = sum(1 for seconds, _, _ in times if seconds > BUDGET)
    print("\n%s: %d first guesses and colourings of %d words or more, %d over %g s"
          % (name, len(times), options.min, over, BUDGET))
    print("\n| first guess and colours | words left | seconds |\n|---|---|---|")
    for seconds, count, line in times[:options.count]:
        print("| `%s` | %d | %s |" % (line, count,
                                      seconds_text(seconds, options.limit, 2)))
    sys.stdout.flush()


def arguments():
    parser = argparse.ArgumentParser(
        description="Times the coach after every first guess that leaves many words.")
    parser.add_argument("--min", type=int, default=600)
    parser.add_argument("--count", type=int, default=10)
    parser.add_argument("--limit", type=float, default=120.0)
    parser.add_argument("--rules", action="append", choices=sorted(RULES))
    parser.add_argument("coach")
    return parser.parse_args()


def main():
    options = arguments()
    positions = crowded(list_words(), options.min)
    try:
        for name in options.rules or ["plain", "within5", "hard"]:
            command = [os.path.abspath(options.coach)] + RULES[name]
            measure(name, command, positions, options)
    except (CoachError, OSError) as error:
        sys.exit("coach_many_words.py: %s" % error)


if __name__ == "__main__":
    main()
