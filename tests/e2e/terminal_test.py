#!/usr/bin/env python3
"""Plays a session with the built fiveletter binary, typing each answer only
once its prompt is on the screen, as a person would: first on a
pseudo-terminal, then over pipes. A prompt left in an unflushed buffer never
appears, and the test fails. (On a terminal the C library flushes line-buffered
output before it reads, which can hide a missing flush; over a pipe nothing
does.)

Usage: terminal_test.py PATH_TO_FIVELETTER
"""
import os
import pty
import select
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from sessions import CLOSING, GUESS, letter  # noqa: E402

WAIT_SECONDS = 10

# Each step: what must be on the screen, then what the player types.
STEPS = ([(GUESS, "slate")]
         + [(letter(j), "3") for j in range(1, 6)]
         + [("fuzzy\n\n3\n\n" + GUESS, "cynic")]
         + [(letter(j), "1") for j in range(1, 6)]
         + [("\nThe answer is cynic\n" + CLOSING, "0")])


class Screen:
    def __init__(self, read_fd, write_fd, line_end):
        self.read_fd, self.write_fd, self.line_end = read_fd, write_fd, line_end
        self.text, self.seen = "", 0

    def expect(self, wanted):
        """Waits until `wanted` is on the screen after what was seen before."""
        wanted = wanted.replace("\n", self.line_end)
        deadline = time.monotonic() + WAIT_SECONDS
        while wanted not in self.text[self.seen:]:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.read_fd], [], [], left)[0]:
                raise AssertionError("never appeared: %r\nscreen: %r" % (wanted, self.text))
            try:
                chunk = os.read(self.read_fd, 4096)
            except OSError:  # the program has ended and closed the terminal
                chunk = b""
            if not chunk:
                raise AssertionError("ended before %r\nscreen: %r" % (wanted, self.text))
            self.text += chunk.decode("latin-1")
        self.seen = self.text.index(wanted, self.seen) + len(wanted)

    def play(self):
        for prompt, typed in STEPS:
            self.expect(prompt)
            os.write(self.write_fd, (typed + "\n").encode())


def wait_for(pid):
    """The exit status of a child, killing it if it has not ended in time."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return os.waitstatus_to_exitcode(status)
        time.sleep(0.01)
    os.kill(pid, 9)
    os.waitpid(pid, 0)
    raise AssertionError("did not end after the last answer")


def on_terminal(binary, scratch):
    """Plays on a pseudo-terminal, which turns each line end into CR LF."""
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(scratch)
        os.execv(binary, [binary])
    try:
        Screen(fd, fd, "\r\n").play()
    except AssertionError:
        os.kill(pid, 9)
        os.waitpid(pid, 0)
        raise
    return wait_for(pid)


def over_pipes(binary, scratch):
    with subprocess.Popen([binary], cwd=scratch, stdin=subprocess.PIPE,
                          stdout=subprocess.PIPE) as program:
        try:
            Screen(program.stdout.fileno(), program.stdin.fileno(), "\n").play()
            program.stdin.close()
            return program.wait(timeout=WAIT_SECONDS)
        finally:
            program.kill()


def main():
    binary = os.path.abspath(sys.argv[1])
    failed = 0
    for name, play in (("terminal", on_terminal), ("pipes", over_pipes)):
        with tempfile.TemporaryDirectory() as scratch:
            with open(os.path.join(scratch, "fivewords.txt"), "w") as f:
                f.write("fuzzy\njazzy\ncivic\ncynic\n")
            try:
                status = play(binary, scratch)
                problem = "exit status %d" % status if status else ""
            except AssertionError as failure:
                problem = str(failure)
        print("%s %s %s" % ("FAIL" if problem else "ok", name, problem))
        failed += bool(problem)
    print("%d passed, %d failed" % (2 - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
