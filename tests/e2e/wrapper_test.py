#!/usr/bin/env python3
"""Runs the play-through wrapper, tools/playthrough, from a copy of its own in
a scratch repository, with a stand-in cmake that only prints a line on
standard output and one on standard error, and a stand-in for the built tool
that prints the folder it runs in and then each argument on a line of its own.
The wrapper is typed from another folder, as a person would: the arguments
reach the tool as given, a relative answers file as a path from the folder
typed in, the tool runs in the repository's root and its exit status is the
wrapper's. Its standard output is the tool's alone, for the table to be piped
or saved; the build's errors go to standard error, and a failed build runs no
tool.

Usage: wrapper_test.py PATH_TO_TOOLS_PLAYTHROUGH
"""
import os
import shutil
import stat
import subprocess
import sys
import tempfile

CMAKE = """#!/bin/sh
echo "build progress"
echo "build error" >&2
# CMAKE_FAILS=-S fails the configure step, CMAKE_FAILS=--build the build.
if [ "$1" = "${CMAKE_FAILS:-}" ]; then exit 1; fi
"""
TOOL = """#!/bin/sh
pwd
for arg in "$@"; do printf '%s\\n' "$arg"; done
exit "${TOOL_STATUS:-0}"
"""


def write_script(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


def cases(caller):
    """What is typed after the wrapper, what the tool must be given, and why."""
    return [
        ("openings", ["slant,crimp", "crane"], ["slant,crimp", "crane"]),
        ("no argument", [], []),
        ("spaces, quotes, a pattern and an empty argument intact",
         ["--rank", "3", "a b", "it's", "*", ""], ["--rank", "3", "a b", "it's", "*", ""]),
        ("a relative answers file, with spaces",
         ["--answers", "w d/my answers.txt", "crane"],
         ["--answers", os.path.join(caller, "w d/my answers.txt"), "crane"]),
        ("a relative answers file last", ["crane", "--answers", "a.txt"],
         ["crane", "--answers", os.path.join(caller, "a.txt")]),
        ("an absolute answers file", ["crane", "--answers", "/x y/a.txt"],
         ["crane", "--answers", "/x y/a.txt"]),
        ("an empty answers file, for the tool to refuse", ["--answers", "", "crane"],
         ["--answers", "", "crane"]),
        ("--answers last, for the tool to refuse", ["crane", "--answers"],
         ["crane", "--answers"]),
        ("a relative word list", ["--list", "my list.txt", "crane"],
         ["--list", os.path.join(caller, "my list.txt"), "crane"]),
    ]


def main():
    wrapper = os.path.abspath(sys.argv[1])
    scratch = os.path.realpath(tempfile.mkdtemp(prefix="wrapper_test_"))
    try:
        repo = os.path.join(scratch, "repo")
        caller = os.path.join(scratch, "caller")
        os.makedirs(caller)
        with open(wrapper) as f:
            write_script(os.path.join(repo, "tools", "playthrough"), f.read())
        write_script(os.path.join(repo, "build", "fiveletter_playthrough"), TOOL)
        write_script(os.path.join(scratch, "bin", "cmake"), CMAKE)
        env = dict(os.environ, PATH=os.path.join(scratch, "bin") + os.pathsep
                   + os.environ.get("PATH", os.defpath))
        typed = os.path.join("..", "repo", "tools", "playthrough")
        for why, args, given in cases(caller):
            run = subprocess.run([typed] + args, cwd=caller, env=env, capture_output=True,
                                 text=True, timeout=60)
            assert run.returncode == 0, (why, run.returncode, run.stderr)
            assert run.stdout.split("\n") == [repo] + given + [""], (why, run.stdout)
            assert set(run.stderr.splitlines()) == {"build error"}, (why, run.stderr)
        for status in (1, 2):
            run = subprocess.run([typed, "crane"], cwd=caller, capture_output=True, text=True,
                                 env=dict(env, TOOL_STATUS=str(status)), timeout=60)
            assert run.returncode == status, (status, run.returncode, run.stderr)
        for step in ("-S", "--build"):
            run = subprocess.run([typed, "crane"], cwd=caller, capture_output=True, text=True,
                                 env=dict(env, CMAKE_FAILS=step), timeout=60)
            assert run.returncode != 0 and run.stdout == "", (step, run.returncode, run.stdout)
            assert "build error" in run.stderr, (step, run.stderr)
    finally:
        shutil.rmtree(scratch)
    print("play-through wrapper: ok")


if __name__ == "__main__":
    main()
