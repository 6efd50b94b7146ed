"""Runs a built program in a scratch folder with its peak memory measured by
/usr/bin/time, and checks what it printed and how much it took."""
import os
import subprocess


def run(binary, scratch, typed):
    """Returns the output, the exit status and the peak resident memory in KB
    of one run in `scratch`, typing `typed`."""
    peak_file = os.path.join(scratch, "peak")
    done = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak_file, binary],
                          cwd=scratch, input=typed, stdout=subprocess.PIPE, timeout=120)
    with open(peak_file) as f:
        return done.stdout, done.returncode, int(f.read().split()[-1])


def check(name, binary, scratch, typed, expected, limit_kb):
    """Runs once and prints the verdict; returns whether the run passed."""
    output, status, peak = run(binary, scratch, typed)
    problems = []
    if output != expected:
        problems.append("output differs: %d bytes, %d expected; ends %r, %r expected"
                        % (len(output), len(expected), output[-80:], expected[-80:]))
    if status != 0:
        problems.append("exit status %d" % status)
    if peak > limit_kb:
        problems.append("peak memory %d KB, limit %d KB" % (peak, limit_kb))
    print("%s %s: peak %d KB" % ("FAIL" if problems else "ok", name, peak))
    for problem in problems:
        print("  " + problem)
    return not problems
