#!/usr/bin/env python3
"""Whole-process benchmarks of trelomat, beside the I/O floor program.

  bench/process.py BUILD_DIR [--lines 10000 100000 1000000] [--runs 5]

For each number of lines: a piped conversation of that many lines from the
corpus (farewells left out, so that it runs to the end of its input), run by
trelomat and by io_floor, which reads, echoes and logs the same lines with a
fixed reply. Every run must end with exit status 0 and a log of every turn.
Reports wall time, turns per second, peak resident memory and the ratio to
the floor, and how much the peak grows from the shortest conversation to the
longest; then the time to the first prompt in an empty folder and in a
folder holding 998 logs. Medians over the runs.
"""

import argparse
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def ends_conversation(line):
    """The farewell words: such a line would end the conversation early."""
    s = " " + line.lower()
    return (("do" in s and "widzenia" in s) or ("sie" in s and "ma" in s)
            or ("no" in s and "to" in s and "lecę" in s) or "spadam" in s)


def corpus_lines():
    with open(os.path.join(HERE, "corpus.txt"), encoding="utf-8") as f:
        lines = [l.rstrip("\n") for l in f if not l.startswith("#")]
    return [l for l in lines if not ends_conversation(l)]


def write_input(path, count):
    lines = corpus_lines()
    with open(path, "w", encoding="utf-8") as f:
        for i in range(count):
            f.write(lines[i % len(lines)] + "\n")


def run_once(binary, input_path, turns):
    """(wall seconds, peak RSS in KiB) of one piped run in an empty folder,
    which must have logged all its turns.

    The peak is read by /usr/bin/time: a child forked from this Python
    process would count the interpreter's pages as its own.
    """
    with tempfile.TemporaryDirectory() as cwd, open(input_path, "rb") as stdin, \
            open(os.devnull, "wb") as devnull:
        report = os.path.join(cwd, "time.txt")
        start = time.perf_counter()
        proc = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report, binary], stdin=stdin,
                              stdout=devnull, cwd=cwd)
        wall = time.perf_counter() - start
        if proc.returncode != 0:
            sys.exit(f"{binary} failed: {proc.returncode}")
        with open(os.path.join(cwd, "bajdak.001"), "rb") as f:
            logged = f.read().count(b"\r\nJA> ")
        if logged != turns:
            sys.exit(f"{binary} logged {logged} of {turns} turns")
        with open(report) as f:
            return wall, int(f.read().split()[-1])


def first_prompt_once(command, logs):
    with tempfile.TemporaryDirectory() as cwd:
        for n in range(1, logs + 1):
            open(os.path.join(cwd, f"bajdak.{n:03d}"), "w").close()
        start = time.perf_counter()
        proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, cwd=cwd)
        seen = b""
        while b"TY> " not in seen:
            chunk = os.read(proc.stdout.fileno(), 4096)
            if not chunk:
                sys.exit("no prompt")
            seen += chunk
        elapsed = time.perf_counter() - start
        proc.stdin.close()
        proc.wait()
        proc.stdout.close()
        return elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--lines", type=int, nargs="+", default=[10000, 100000, 1000000])
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    program = os.path.abspath(os.path.join(args.build, "trelomat"))
    floor = os.path.abspath(os.path.join(args.build, "bench", "io_floor"))

    print(f"{'lines':>9} {'program':>10} {'floor':>10} {'ratio':>6} {'turns/s':>11} "
          f"{'ns/turn':>8} {'peak RSS':>10} {'floor RSS':>10}")
    peaks = {}
    with tempfile.TemporaryDirectory() as tmp:
        for count in args.lines:
            path = os.path.join(tmp, f"{count}.txt")
            write_input(path, count)
            runs = [run_once(program, path, count) for _ in range(args.runs)]
            floors = [run_once(floor, path, count) for _ in range(args.runs)]
            wall = statistics.median(r[0] for r in runs)
            floor_wall = statistics.median(r[0] for r in floors)
            rss = max(r[1] for r in runs)
            floor_rss = max(r[1] for r in floors)
            peaks[count] = (rss, floor_rss)
            print(f"{count:>9} {wall:>9.3f}s {floor_wall:>9.3f}s {wall / floor_wall:>6.2f} "
                  f"{count / wall:>11,.0f} {wall / count * 1e9:>8.0f} "
                  f"{rss / 1024:>8.1f}Mi {floor_rss / 1024:>8.1f}Mi")
    if len(peaks) > 1:
        fewest, most = min(peaks), max(peaks)
        growth, floor_growth = (peaks[most][i] - peaks[fewest][i] for i in (0, 1))
        print(f"peak RSS from {fewest:,} to {most:,} lines: {growth:+d} KiB "
              f"(floor {floor_growth:+d} KiB)")

    # Starting any process from here costs something: the same measurement
    # of a program that only prints the prompt shows how much.
    runs = max(args.runs, 20)
    baseline = statistics.median(first_prompt_once(["printf", "TY> "], 0) for _ in range(runs))
    for logs in (0, 998):
        times = [first_prompt_once([program], logs) for _ in range(runs)]
        print(f"first prompt with {logs:>3} logs present: {statistics.median(times) * 1000:.2f} ms "
              f"(median of {runs}; printf 'TY> ' alone: {baseline * 1000:.2f} ms)")


if __name__ == "__main__":
    main()
