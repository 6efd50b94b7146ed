#!/usr/bin/env python3
"""How long the built fiveletter-coach makes a player wait: the wall time from
a guess and its colours written to it to its whole answer, up to the next
"Guess and colours: " prompt.

For each set of rules (plain, --within 5, --hard) it plays games of two turns
against hidden answers drawn from fivewords.txt: the first guess, then the
coach's suggestion after it, each typed with the colours the game gives it
against the hidden answer (tools/game_colours.py). The first guesses are the
coach's own (read from its first screen), guesses that tell little (mamma,
jazzy, fuzzy, queue, qqqqq, eerie) and WORDS words of fivewords.txt drawn with
SEED; each meets ANSWERS hidden answers drawn with SEED and the guess, the
same ones under every set of rules. It prints, per set of rules, each first
guess with its slowest and median answer over its hidden answers, for both
turns, and at the end the slowest answer of each set of rules.

Every game has a coach process of its own. The search keeps what it learns
for the whole session, so a later game would be answered from what an earlier
one taught it: qqqqq 33333 took 4.4 s in a fresh coach and 0.05 s typed again
after undo, and most hidden answers give qqqqq those colours. A fresh coach
is what a player meets in a first game, the slowest case. The second turn is
timed in the same process as the first, as a player meets it. A start (about
0.05 s) is left out of every time.

An answer slower than LIMIT seconds counts as over it, and its coach is
killed. Every coach started is ended, on an error or Ctrl-C too. The coach
runs in the repository's folder, where it finds fivewords.txt and
fivewords-pool.txt, with its standard error in a file, so that it draws no
progress line. Measure on a machine that does nothing else, for the search
runs on every core; a whole run can take an hour, qqqqq alone minutes a game
with --within 5 or --hard. --quick plays only the coach's own first guess and
one drawn, a smoke run of seconds. One line a game goes to standard error as
it is played.

Usage: coach_latency.py [--quick] [--words N] [--answers N] [--seed S]
                        [--limit SECONDS] PATH_TO_COACH
"""
import argparse
import contextlib
import math
import os
import queue
import random
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from game_colours import colours  # noqa: E402

PROMPT = b"Guess and colours: "
RULES = [("plain", []), ("--within 5", ["--within", "5"]), ("--hard", ["--hard"])]
TELL_LITTLE = ["mamma", "jazzy", "fuzzy", "queue", "qqqqq", "eerie"]
START_LIMIT = 60.0  # seconds; the shipped list's first screen comes at once


class CoachError(Exception):
    """The coach ended, or answered what a player's game can't lead to."""


class Coach:
    """One coach process. A thread reads its output, so that waiting for an
    answer can give up after a time on any system."""

    def __init__(self, command):
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen(command, cwd=ROOT, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self.errors)
        self.chunks = queue.Queue()
        threading.Thread(target=self._pump, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout, self.errors):
            with contextlib.suppress(OSError):  # unwritten input to a coach that ended
                stream.close()

    def _pump(self):
        data = True
        while data:
            data = self.process.stdout.read1(65536)
            self.chunks.put(data)

    def screen(self, limit):
        """The output up to the next prompt, or None after `limit` seconds."""
        text, end = b"", time.perf_counter() + limit
        while not text.endswith(PROMPT):
            try:
                data = self.chunks.get(timeout=max(0.0, end - time.perf_counter()))
            except queue.Empty:
                return None
            if not data:
                raise CoachError("the coach ended: " + self.said())
            text += data
        return text.decode()

    def said(self):
        """What the coach wrote on standard error, once it has ended."""
        self.process.wait()
        self.errors.seek(0)
        return self.errors.read().decode(errors="replace").strip() or "(nothing)"

    def answer(self, line, limit):
        """The seconds from `line` written to the answer's end, and the
        answer; math.inf and None after `limit` seconds."""
        start = time.perf_counter()
        try:
            self.process.stdin.write((line + "\n").encode())
            self.process.stdin.flush()
        except OSError:
            raise CoachError("the coach ended: " + self.said()) from None
        text = self.screen(limit)
        return (time.perf_counter() - start if text else math.inf), text


def suggestion(text, lead):
    """The word after `lead` at the start of a line of `text`, or None."""
    for line in text.splitlines():
        if line.startswith(lead):
            return line[len(lead):].split(",")[0].strip()
    return None


def next_guess(text, line):
    """The guess the coach's answer `text` to `line` leads to: its best next
    guess, or the answer it names; None once the game is won."""
    if "You won" in text:
        return None
    word = suggestion(text, "Best next guess: ") or suggestion(text, "The answer is ")
    if word is None:
        raise CoachError("no next guess after %s:\n%s" % (line, text))
    return word


def first_guess(command):
    """The coach's own first guess under its options `command`."""
    with Coach(command) as coach:
        word = suggestion(first_screen(coach), "Best first guess: ")
        if not word:
            raise CoachError("no first guess on the coach's first screen")
        return word


def first_screen(coach):
    text = coach.screen(START_LIMIT)
    if text is None:
        raise CoachError("no first screen within %g s" % START_LIMIT)
    return text


def play(command, guess, answer, limit):
    """The two turns of one game against `answer` in a fresh coach, opening
    with `guess`: a (line typed, seconds) for each turn played."""
    turns = []
    with Coach(command) as coach:
        first_screen(coach)
        while guess and len(turns) < 2:
            line = "%s %s" % (guess, colours(guess, answer))
            seconds, text = coach.answer(line, limit)
            turns.append((line, seconds))
            guess = text and next_guess(text, line)
    return turns


def draw(words, count, seed, avoid=()):
    """`count` words of `words` outside `avoid`, drawn with `seed`."""
    return random.Random(seed).sample([w for w in words if w not in avoid], count)


def first_guesses(own, sample, quick):
    """The coach's own first guess, the guesses that tell little and the
    sample, each once; with `quick`, the coach's own and one drawn."""
    if quick:
        return [own] + [w for w in sample if w != own][:1]
    return list(dict.fromkeys([own] + TELL_LITTLE + sample))


def seconds_text(seconds, limit, digits=1):
    """`seconds` to `digits` decimals, or over `limit` for math.inf."""
    return ">%.*f" % (digits, limit) if seconds == math.inf else "%.*f" % (digits, seconds)


def spread(times, limit):
    """The slowest and the median of `times`, or dashes when there are none."""
    if not times:
        return "-", "-"
    return seconds_text(max(times), limit), seconds_text(statistics.median(times), limit)


def print_table(name, games, limit):
    """One row a first guess: its hidden answers, and the slowest and the
    median answer to each turn over them."""
    print("\n%s: seconds to answer the first guess (1st) and the coach's next (2nd)"
          % name)
    row = "%-7s %7s  %11s %10s  %11s %10s"
    print(row % ("guess", "answers", "1st slowest", "1st median", "2nd slowest",
                 "2nd median"))
    for guess, played in games.items():
        cells = []
        for turn in (0, 1):
            cells += spread([t[turn][1] for t in played.values() if len(t) > turn], limit)
        print(row % ((guess, len(played)) + tuple(cells)))


def slowest(games):
    """The slowest turn of all `games`: (seconds, line typed, hidden answer)."""
    return max((seconds, line, answer) for played in games.values()
               for answer, turns in played.items() for line, seconds in turns)


def measure(command, name, guesses, answers_of, limit):
    """Plays every first guess against its hidden answers: for each guess,
    the turns of each game by its hidden answer."""
    games = {}
    for guess in guesses:
        games[guess] = {}
        for answer in answers_of(guess):
            turns = play(command, guess, answer, limit)
            games[guess][answer] = turns
            print("%s, hidden %s: %s" % (name, answer, ", then ".join(
                "%s %s s" % (line, seconds_text(s, limit, 3)) for line, s in turns)),
                file=sys.stderr, flush=True)
    return games


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("coach", help="the built coach, such as build/fiveletter-coach")
    parser.add_argument("--quick", action="store_true",
                        help="only the coach's own first guess and one drawn, a smoke run")
    parser.add_argument("--words", type=int, default=20,
                        help="first guesses drawn from fivewords.txt (20)")
    parser.add_argument("--answers", type=int, default=3,
                        help="hidden answers for each first guess (3)")
    parser.add_argument("--seed", type=int, default=1, help="of both draws (1)")
    parser.add_argument("--limit", type=float, default=600.0,
                        help="seconds after which an answer counts as over (600)")
    return parser.parse_args()


def run(options):
    with open(os.path.join(ROOT, "fivewords.txt")) as f:
        words = f.read().split()
    sample = draw(words, options.words, options.seed, TELL_LITTLE)

    def answers_of(guess):
        return draw(words, options.answers, "%d %s" % (options.seed, guess))
    results = []
    for name, flags in RULES:
        command = [os.path.abspath(options.coach)] + flags
        guesses = first_guesses(first_guess(command), sample, options.quick)
        games = measure(command, name, guesses, answers_of, options.limit)
        print_table(name, games, options.limit)
        sys.stdout.flush()
        results.append((name, slowest(games)))
    print_slowest(results, options.limit)


def print_slowest(results, limit):
    """The slowest answer of each set of rules, and to what."""
    print("\nThe slowest answer of each set of rules:")
    for name, (seconds, line, answer) in results:
        print("%-10s %7s s  after %s, hidden %s"
              % (name, seconds_text(seconds, limit), line, answer))


def main():
    try:
        run(arguments())
    except (CoachError, OSError) as error:
        sys.exit("coach_latency.py: %s" % error)


if __name__ == "__main__":
    main()
