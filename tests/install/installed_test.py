#!/usr/bin/env python3
"""Plays the installed programs from a folder that holds no word list, as a
player does after `cmake --install` or after unpacking the Debian package:
each must find its files in share/fiveletter beside its bin folder, and the
manual pages and the data's licences must be there.

Usage: installed_test.py ROOT
  ROOT  the install prefix (bin/, share/ under it), or an unpacked package
        root, whose prefix is ROOT/usr
  or:   installed_test.py --install CMAKE BUILD_FOLDER
        installs BUILD_FOLDER into a scratch prefix first
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sessions import GREETING  # noqa: E402

COACH_TYPED = "slate 31333\nquit\n"
COACH_START = GREETING + "Best first guess: slate\n"
FILES = ["share/fiveletter/fivewords.txt", "share/fiveletter/fivewords-pool.txt",
         "share/man/man1/fiveletter.1", "share/man/man1/fiveletter-coach.1",
         "share/man/man1/fiveletter-playthrough.1",
         "share/doc/fiveletter/SCOWL-COPYRIGHT.txt",
         "share/doc/fiveletter/WORDNET-LICENSE.txt"]


def run(args, cwd, typed=""):
    done = subprocess.run(args, cwd=cwd, input=typed.encode(), capture_output=True,
                          timeout=120)
    return done.stdout.decode("latin-1"), done.stderr.decode("latin-1"), done.returncode


def check(prefix):
    """The problems found with the programs installed under `prefix`."""
    problems = ["missing " + name for name in FILES
                if not os.path.isfile(os.path.join(prefix, name))]
    with tempfile.TemporaryDirectory() as away:
        bin_dir = os.path.join(prefix, "bin")
        out, err, code = run([os.path.join(bin_dir, "fiveletter-coach")], away, COACH_TYPED)
        if not out.startswith(COACH_START) or "words fit." not in out or err or code:
            problems.append("the coach: %r %r, status %d" % (out, err, code))
        out, err, code = run([os.path.join(bin_dir, "fiveletter")], away, "crane 3 2 3 3 1\n")
        if "File failed to open!" in out or code:
            problems.append("the assistant: %r, status %d" % (out, code))
        out, err, code = run([os.path.join(bin_dir, "fiveletter-playthrough"), "crane"], away)
        if not out.startswith("| opening |") or code:
            problems.append("the play-through tool: %r %r, status %d" % (out, err, code))
        # Through PATH, as a user types it.
        env_path = bin_dir + os.pathsep + os.environ.get("PATH", "")
        done = subprocess.run(["fiveletter-coach", "--version"], cwd=away, capture_output=True,
                              env=dict(os.environ, PATH=env_path), timeout=60)
        if not done.stdout.startswith(b"fiveletter-coach ") or done.returncode:
            problems.append("fiveletter-coach --version through PATH: %r" % done.stdout)
    return problems


def main():
    if sys.argv[1] == "--install":
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run([sys.argv[2], "--install", sys.argv[3], "--prefix", prefix],
                           check=True, stdout=subprocess.DEVNULL)
            problems = check(prefix)
    else:
        root = sys.argv[1]
        usr = os.path.join(root, "usr")
        problems = check(usr if os.path.isdir(usr) else root)
    for problem in problems:
        print("FAIL " + problem)
    print("installed programs: %s" % ("ok" if not problems else "%d problems" % len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
