#!/usr/bin/env python3
"""Loads word lists of hundreds of megabytes, one line of 200 MB or a hundred
million lines, with the built fiveletter binary, and checks what it keeps of
them and that its peak memory, measured by /usr/bin/time, stays under 16 MB.
Each list is written a megabyte at a time into a scratch folder of this run's
own, and removed after its case.

Usage: long_lines_test.py PATH_TO_FIVELETTER
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import peak_memory  # noqa: E402
import sessions  # noqa: E402

MIB = 1024 * 1024
PEAK_LIMIT_KB = 16 * 1024
GUESS = sessions.GUESS.encode()
ASK = sessions.ASK.encode()
ONLY_FIRST = b"Only the first 2311 lines of fivewords.txt are used\n"
# A line's text is kept up to 64 bytes, followed by "..." when it is longer.
CUT = b"q" * 64 + b"..."
FULL = sessions.distinct_words(2311).encode()

CASES = [
    # name, the list's parts (bytes, times each), typed input, expected output
    ("a 200 MB first line is cut", [(b"q" * MIB, 200), (b"\nfuzzy\njazzy\n", 1)],
     b"xxxxx 0 0 0 0 0\n", ASK + CUT + b"\n\n3\n\n" + GUESS + b"\n"),
    ("a 200 MB run of blanks inside a line", [(b"a", 1), (b" " * MIB, 200), (b"b\nfuzzy\n", 1)],
     b"xxxxx 0 0 0 0 0\n", ASK + b"fuzzy\n\n2\n\n" + GUESS + b"\n"),
    ("a 200 MB line after the last slot is only looked at",
     [(FULL, 1), (b"q" * MIB, 200), (b"\n", 1)], b"", ONLY_FIRST + GUESS + b"\n"),
    ("a hundred million blank lines after the last slot, then one letter",
     [(FULL, 1), (b" \n" * (MIB // 2), 200), (b"x\n", 1)], b"",
     ONLY_FIRST + GUESS + b"\n"),
]


def write_list(path, parts):
    with open(path, "wb") as f:
        for block, times in parts:
            for _ in range(times):
                f.write(block)


def main():
    binary = os.path.abspath(sys.argv[1])
    failed = 0
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "fivewords.txt")
        for name, parts, typed, expected in CASES:
            write_list(path, parts)
            failed += not peak_memory.check(name, binary, scratch, typed, expected,
                                            PEAK_LIMIT_KB)
            os.remove(path)
    print("%d passed, %d failed" % (len(CASES) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
