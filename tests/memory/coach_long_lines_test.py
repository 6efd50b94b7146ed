#!/usr/bin/env python3
"""Types lines of a hundred megabytes to the built fiveletter-coach and checks
how it answers them and that its peak memory, measured by /usr/bin/time, stays
within a few megabytes of a session that types nothing, which itself stays
within 12 MB: the coach holds the game's colour table and no more.

Usage: coach_long_lines_test.py PATH_TO_COACH SHIPPED_LIST
"""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import peak_memory  # noqa: E402
import sessions  # noqa: E402

MIB = 1024 * 1024
HUNDRED_MB = 100 * MIB
# What a session that types nothing may take at its peak: about 9.5 MB on the
# shipped list.
START_LIMIT_KB = 12 * 1024
# What a line of a hundred megabytes may cost beyond the session's own peak.
EXTRA_LIMIT_KB = 4 * 1024
PROMPT = sessions.PROMPT.encode()
START = sessions.START.encode()
NO_SLATE = sessions.SLATE_33333.encode()
BAD_COLOURS = sessions.BAD_COLOURS.encode()
UNKNOWN = sessions.UNKNOWN.encode()

CASES = [
    # name, typed input, expected output
    ("a guess and its colours a hundred megabytes of blanks apart",
     b"slate" + b" \t" * (HUNDRED_MB // 2) + b"33333\n", START + NO_SLATE + PROMPT + b"\n"),
    ("a word of a hundred megabytes is no guess",
     b"q" * HUNDRED_MB + b"\nslate 33333\n", START + UNKNOWN + PROMPT + NO_SLATE + PROMPT + b"\n"),
    ("a guess followed by a hundred megabytes of digits",
     b"slate " + b"3" * HUNDRED_MB + b"\n", START + BAD_COLOURS + PROMPT + b"\n"),
]


def main():
    binary = os.path.abspath(sys.argv[1])
    failed = 0
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copy(sys.argv[2], os.path.join(scratch, "fivewords.txt"))
        _, _, base = peak_memory.run(binary, scratch, b"")
        started = base <= START_LIMIT_KB
        print("%s a session that types nothing: peak %d KB, limit %d KB"
              % ("ok" if started else "FAIL", base, START_LIMIT_KB))
        failed += not started
        for name, typed, expected in CASES:
            failed += not peak_memory.check(name, binary, scratch, typed, expected,
                                            base + EXTRA_LIMIT_KB)
    print("%d passed, %d failed" % (len(CASES) + 1 - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
