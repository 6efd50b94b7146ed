#!/usr/bin/env python3
"""Runs the play-through tool's long searches, --books and --pairs, on a small
list: with standard error on a pseudo-terminal they show their progress there
on one line that rewrites itself and is cleared at the end; with standard
error a pipe they print nothing there. The table on standard output is the
same either way.

Usage: progress_test.py PATH_TO_FIVELETTER_PLAYTHROUGH
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Words in clusters that differ in one letter, so that the searches have
# games to lose.
WORDS = ("right night might fight light eight tight sight found sound round "
         "bound pound wound hound mound watch catch match patch batch hatch").split()


def run(binary, scratch, args, terminal):
    """Standard output and what reached standard error."""
    if not terminal:
        done = subprocess.run([binary] + args, cwd=scratch, capture_output=True,
                              timeout=120, check=True)
        return done.stdout.decode(), done.stderr.decode()
    master, slave = os.openpty()
    with subprocess.Popen([binary] + args, cwd=scratch, stdout=subprocess.PIPE,
                          stderr=slave) as child:
        os.close(slave)
        out = child.stdout.read().decode()
        child.wait(timeout=120)
    err = b""
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:  # every writer has closed the terminal
            break
        if not chunk:
            break
        err += chunk
    os.close(master)
    assert child.returncode == 0, child.returncode
    return out, err.decode("latin-1")


def main():
    binary = os.path.abspath(sys.argv[1])
    scratch = tempfile.mkdtemp(prefix="progress_test_")
    try:
        with open(os.path.join(scratch, "fivewords.txt"), "w") as words:
            words.write("\n".join(WORDS) + "\n")
        for args in (["--books", "3"], ["--pairs", "3"]):
            piped_out, piped_err = run(binary, scratch, args, terminal=False)
            assert piped_err == "", (args, piped_err)
            assert piped_out.count("\n") == 5, (args, piped_out)
            out, err = run(binary, scratch, args, terminal=True)
            assert out == piped_out, (args, out, piped_out)
            # The last line shown is the whole done; then blanks over it.
            last = re.search(r"\r(100% done, \d+:\d\d elapsed) *\r *\r$", err)
            assert last, (args, err)
            assert err.endswith("\r" + " " * len(last.group(1)) + "\r"), (args, err)
            assert err.startswith("\r") and "\n" not in err, (args, err)
    finally:
        shutil.rmtree(scratch)
    print("progress on a terminal only: ok")


if __name__ == "__main__":
    main()
