#!/usr/bin/env python3
"""Times the import of a CSV of 10^6 rows and three columns (two numeric, one
text) by `varnix-batch --columns x,y --head 10000` as a whole process against
`pandas.read_csv(usecols=["x", "y"])` in a whole Python process, interleaved,
and prints the medians and their ratio (pandas / varnix-batch: above 1 means
varnix-batch is faster).

    /usr/bin/python3 bench/import_vs_pandas.py [build/bin/varnix-batch] [--runs N]

The CSV lives in a folder in memory (/dev/shm) where there is one, so that the
disk of a shared machine does not decide the figure.
"""
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

ROWS = 10 ** 6


def write_csv(path):
    rng = random.Random(1)
    with open(path, "w") as f:
        f.write("x,y,label\n")
        for i in range(ROWS):
            x = rng.gauss(50.0, 12.0)
            f.write(f"{x:.6f},{0.08 * x + rng.gauss(0.0, 0.35):.6f},item{i % 977}\n")


def seconds(command, inner=None):
    """Seconds of the whole process; what it prints (the seconds of read_csv
    alone) goes to `inner`."""
    start = time.perf_counter()
    done = subprocess.run(command, check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if inner is not None:
        inner.append(float(done.stdout))
    return elapsed


def main():
    args = [a for a in sys.argv[1:]]
    runs = 7
    if "--runs" in args:
        i = args.index("--runs")
        runs = int(args[i + 1])
        del args[i:i + 2]
    batch = args[0] if args else "build/bin/varnix-batch"
    base = "/dev/shm" if os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK) else None
    with tempfile.TemporaryDirectory(dir=base) as folder:
        csv = os.path.join(folder, "million.csv")
        write_csv(csv)
        ours_command = [batch, "--columns", "x,y", "--head", "10000", csv]
        pandas_command = [sys.executable, "-c",
                          "import sys, time, pandas\n"
                          "start = time.perf_counter()\n"
                          "pandas.read_csv(sys.argv[1], usecols=['x', 'y'])\n"
                          "print(time.perf_counter() - start)",
                          csv]
        seconds(ours_command)  # warm the page cache and the libraries
        seconds(pandas_command, [])
        ours, theirs, read_only = [], [], []
        for _ in range(runs):
            ours.append(seconds(ours_command))
            theirs.append(seconds(pandas_command, read_only))
    o, p = statistics.median(ours), statistics.median(theirs)
    print(f"rows: {ROWS}, runs: {runs} each, interleaved")
    print(f"varnix-batch --columns x,y --head 10000: median {o * 1000:.0f} ms")
    print(f"pandas.read_csv(usecols=['x', 'y']) process: median {p * 1000:.0f} ms")
    r = statistics.median(read_only)
    print(f"  of it read_csv alone (no interpreter start, no import): median {r * 1000:.0f} ms")
    print(f"ratio pandas / varnix-batch: {p / o:.2f} (read_csv alone: {r / o:.2f})")


if __name__ == "__main__":
    main()
