#!/usr/bin/env python3
"""Whole-process benchmarks of trelomat, beside the I/O floor program.

  bench/process.py BUILD_DIR [--lines 10000 100000 1000000] [--runs 5]
                             [--no-callgrind]

For each number of lines: piped conversations of that many lines from the
corpus (farewells left out, so that each runs to the end of its input), run
by trelomat and by io_floor, a plain program that shares no code with it and
only reads the lines and writes the same bytes (the echo, a fixed reply, the
log) with the C library's buffered I/O. Each is run with its input from a
file and its output to /dev/null, and with real pipes at both ends (cat
before, cat after). The runs of both programs and both ways are interleaved,
so that a busy machine slows them alike: the ratios to the floor (the
median of each run's ratio to the floor's run beside it) are the figures
to read, wall times move with the machine's load. Every run must end
with exit status 0 and a log of every turn. Peak resident memory comes from
/usr/bin/time.

Then the instructions a line, counted by valgrind's callgrind, which do not
move with the load: the count of a long conversation less that of a short
one, over the lines between. Then the start-up: a one-turn conversation
beside a bare spawn of /bin/true, and the time to the first prompt in an
empty folder and in one holding 998 logs. Medians over the runs.
"""

import argparse
import os
import re
import shutil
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


def check_log(binary, cwd, turns):
    with open(os.path.join(cwd, "bajdak.001"), "rb") as f:
        logged = f.read().count(b"\r\nJA> ")
    if logged != turns:
        sys.exit(f"{binary} logged {logged} of {turns} turns")


def run_from_file(binary, input_path, turns):
    """(wall seconds, peak RSS in KiB) of one run with its input from a file,
    in an empty folder.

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
        check_log(binary, cwd, turns)
        with open(report) as f:
            return wall, int(f.read().split()[-1])


def run_through_pipes(binary, input_path, turns):
    """Wall seconds of `cat input | binary | cat > /dev/null`, all three done."""
    with tempfile.TemporaryDirectory() as cwd, open(os.devnull, "wb") as devnull:
        start = time.perf_counter()
        feeder = subprocess.Popen(["cat", input_path], stdout=subprocess.PIPE)
        program = subprocess.Popen([binary], stdin=feeder.stdout, stdout=subprocess.PIPE, cwd=cwd)
        feeder.stdout.close()
        drain = subprocess.Popen(["cat"], stdin=program.stdout, stdout=devnull)
        program.stdout.close()
        codes = (feeder.wait(), program.wait(), drain.wait())
        wall = time.perf_counter() - start
        if codes != (0, 0, 0):
            sys.exit(f"{binary} through pipes failed: {codes}")
        check_log(binary, cwd, turns)
        return wall


def instructions(binary, input_path):
    """Instructions of one whole run, counted by callgrind."""
    with tempfile.TemporaryDirectory() as cwd, open(input_path, "rb") as stdin:
        proc = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                               binary], stdin=stdin, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, cwd=cwd, text=True)
        found = re.search(r"Collected\s*:\s*(\d+)", proc.stderr)
        if proc.returncode != 0 or not found:
            sys.exit(f"callgrind of {binary} failed:\n{proc.stderr}")
        return int(found.group(1))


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


def whole_run_once(command, input_path):
    with tempfile.TemporaryDirectory() as cwd, open(input_path, "rb") as stdin:
        start = time.perf_counter()
        subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, cwd=cwd, check=True)
        return time.perf_counter() - start


def median(values):
    return statistics.median(values)


def throughput(program, floor, counts, runs, tmp):
    print("Piped conversations, interleaved runs: median times, and the median of each run's "
          "ratio to the floor's run beside it:")
    print(f"{'lines':>9} {'from a file':>12} {'floor':>9} {'ratio':>6} {'pipes':>9} "
          f"{'floor':>9} {'ratio':>6} {'ns/turn':>8} {'peak RSS':>9} {'floor RSS':>9}")
    peaks = {}
    for count in counts:
        path = os.path.join(tmp, f"{count}.txt")
        write_input(path, count)
        got = {key: [] for key in ("pf", "ff", "pp", "fp")}
        rss = {"p": 0, "f": 0}
        for _ in range(runs):
            for key, binary in (("p", program), ("f", floor)):
                wall, peak = run_from_file(binary, path, count)
                got[key + "f"].append(wall)
                rss[key] = max(rss[key], peak)
            for key, binary in (("p", program), ("f", floor)):
                got[key + "p"].append(run_through_pipes(binary, path, count))
        m = {key: median(v) for key, v in got.items()}
        # Each run's ratio to the floor's run beside it, so that a slow
        # moment of the machine weighs on both sides of one ratio.
        ratio = {way: median(p / f for p, f in zip(got["p" + way], got["f" + way]))
                 for way in ("f", "p")}
        peaks[count] = (rss["p"], rss["f"])
        print(f"{count:>9} {m['pf']:>11.3f}s {m['ff']:>8.3f}s {ratio['f']:>6.2f} "
              f"{m['pp']:>8.3f}s {m['fp']:>8.3f}s {ratio['p']:>6.2f} "
              f"{m['pf'] / count * 1e9:>8.0f} {rss['p'] / 1024:>7.1f}Mi {rss['f'] / 1024:>7.1f}Mi")
    if len(peaks) > 1:
        fewest, most = min(peaks), max(peaks)
        growth, floor_growth = (peaks[most][i] - peaks[fewest][i] for i in (0, 1))
        print(f"peak RSS from {fewest:,} to {most:,} lines: {growth:+d} KiB "
              f"(floor {floor_growth:+d} KiB)")


def instruction_counts(program, floor, tmp):
    if shutil.which("valgrind") is None:
        print("valgrind is not installed: no instruction counts")
        return
    short, long = 10000, 100000
    paths = {}
    for count in (1, short, long):
        paths[count] = os.path.join(tmp, f"callgrind-{count}.txt")
        write_input(paths[count], count)
    print("Instructions (callgrind):")
    for name, binary in (("trelomat", program), ("io_floor", floor)):
        counted = {count: instructions(binary, path) for count, path in paths.items()}
        per_line = (counted[long] - counted[short]) / (long - short)
        print(f"  {name:<9} {per_line:>7,.0f} a line; a one-turn conversation {counted[1]:>10,}")


def start_up(program, runs, tmp):
    runs = max(runs, 20)
    one = os.path.join(tmp, "one-turn.txt")
    write_input(one, 1)
    spawn, whole = [], []
    for _ in range(runs):
        spawn.append(whole_run_once(["/bin/true"], one))
        whole.append(whole_run_once([program], one))
    print(f"one-turn conversation: {median(whole) * 1000:.2f} ms, a bare spawn of /bin/true "
          f"{median(spawn) * 1000:.2f} ms: {(median(whole) - median(spawn)) * 1000:.2f} ms over it "
          f"(median of {runs})")
    baseline = median(first_prompt_once(["printf", "TY> "], 0) for _ in range(runs))
    for logs in (0, 998):
        times = [first_prompt_once([program], logs) for _ in range(runs)]
        print(f"first prompt with {logs:>3} logs present: {median(times) * 1000:.2f} ms "
              f"(median of {runs}; printf 'TY> ' alone: {baseline * 1000:.2f} ms)")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--lines", type=int, nargs="+", default=[10000, 100000, 1000000])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--no-callgrind", action="store_true")
    args = parser.parse_args()
    program = os.path.abspath(os.path.join(args.build, "trelomat"))
    floor = os.path.abspath(os.path.join(args.build, "bench", "io_floor"))
    with tempfile.TemporaryDirectory() as tmp:
        throughput(program, floor, args.lines, args.runs, tmp)
        if not args.no_callgrind:
            instruction_counts(program, floor, tmp)
        start_up(program, args.runs, tmp)


if __name__ == "__main__":
    main()
