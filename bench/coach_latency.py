#!/usr/bin/env python3
"""Measures how long the built fiveletter-coach takes to answer, as a player
sees it: from the line sent to the next prompt.

Plays GAMES games for each set of rules on the shipped list, each against a
random answer: half open with the coach's own first guess and half with a
random list word, then follow the coach's suggestions. Prints, for each set
of rules, the slowest and the mean start, answer after the coach's first
guess and answer after any other guess. An answer slower than LIMIT seconds ends its game.

Usage: coach_latency.py PATH_TO_COACH SHIPPED_LIST [GAMES [SEED [LIMIT]]]
"""
import os
import random
import selectors
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from game_colours import colours  # noqa: E402

PROMPT = b"Guess and colours: "


class Coach:
    def __init__(self, command, folder):
        self.process = subprocess.Popen(command, cwd=folder, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE)
        self.selector = selectors.DefaultSelector()
        self.selector.register(self.process.stdout, selectors.EVENT_READ)
        start = time.monotonic()
        self.text = self.read(600)
        self.start = time.monotonic() - start

    def read(self, limit):
        text, end = b"", time.monotonic() + limit
        while not text.endswith(PROMPT):
            if not self.selector.select(max(0.0, end - time.monotonic())):
                return None
            text += os.read(self.process.stdout.fileno(), 65536)
        return text.decode()

    def send(self, line, limit):
        start = time.monotonic()
        self.process.stdin.write((line + "\n").encode())
        self.process.stdin.flush()
        self.text = self.read(limit)
        return time.monotonic() - start

    def close(self):
        self.process.kill()
        self.process.wait()


def suggestion(text):
    for lead in ("Best next guess: ", "Best first guess: "):
        if lead in text:
            return text.split(lead)[-1].split("\n")[0].split(",")[0]
    return None


def play(coach, answer, opening, limit, times):
    guess, after = opening or suggestion(coach.text), "after a random first" if opening else "after the coach's first"
    for _ in range(6):
        elapsed = coach.send(guess + " " + colours(guess, answer), limit)
        times.setdefault(after, []).append(elapsed)
        if coach.text is None or "New game." in coach.text:
            return coach.text is not None
        guess, after = suggestion(coach.text), "after later guesses"
    return True


def main():
    binary, shipped = os.path.abspath(sys.argv[1]), sys.argv[2]
    games = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    limit = float(sys.argv[5]) if len(sys.argv) > 5 else 10.0
    words = [w.strip() for w in open(shipped) if w.strip()]
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(shipped, os.path.join(folder, "fivewords.txt"))
        for rules in ([], ["--within", "5"], ["--hard"]):
            times, coach = {}, Coach([binary] + rules, folder)
            times["start"] = [coach.start]
            for game in range(games):
                opening = rng.choice(words) if game % 2 else None
                if not play(coach, rng.choice(words), opening, limit, times):
                    times.setdefault("over the limit", []).append(opening)
                    coach.close()
                    coach = Coach([binary] + rules, folder)
                    times["start"].append(coach.start)
            coach.close()
            for after, seen in sorted(times.items()):
                if after == "over the limit":
                    print("%-14s %s: %s" % (" ".join(rules) or "(six)", after, seen))
                else:
                    print("%-12s %-24s %4d times, slowest %.3f s, mean %.3f s"
                          % (" ".join(rules) or "(six)", after, len(seen), max(seen),
                             sum(seen) / len(seen)))


if __name__ == "__main__":
    main()
