#!/usr/bin/env python3
"""Feeds the built fiveletter binary tokens of 4 MiB and checks that they are
handled exactly and that peak memory stays small, measured by /usr/bin/time.

Usage: huge_tokens_test.py PATH_TO_FIVELETTER
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import peak_memory  # noqa: E402
import sessions  # noqa: E402

MIB = 1024 * 1024
PEAK_LIMIT_KB = 8 * 1024
GUESS = sessions.GUESS.encode()
LENGTH = sessions.LENGTH.encode()
ASK = sessions.ASK.encode()

CASES = [
    # name, typed input, expected output
    ("a 4 MiB guess warns once per byte past the fifth", b"a" * (4 * MIB),
     GUESS + LENGTH * (4 * MIB - 5) + sessions.letter(1).encode() + b"\n"),
    ("a 4 MiB run of digits is no code", b"slate " + b"9" * (4 * MIB) + b" 3 3 3 3\n",
     ASK + b"fuzzy\n\n2\n\n" + GUESS + b"\n"),
    ("a 4 MiB closing token ends the program", b"fuzzy 1 1 1 1 1 " + b"7" * (4 * MIB),
     ASK + b"\nThe answer is fuzzy\n" + sessions.CLOSING.encode()),
]


def main():
    binary = os.path.abspath(sys.argv[1])
    failed = 0
    with tempfile.TemporaryDirectory() as scratch:
        with open(os.path.join(scratch, "fivewords.txt"), "w") as f:
            f.write("fuzzy\njazzy\ncivic\n")
        for name, typed, expected in CASES:
            failed += not peak_memory.check(name, binary, scratch, typed, expected,
                                            PEAK_LIMIT_KB)
    print("%d passed, %d failed" % (len(CASES) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
