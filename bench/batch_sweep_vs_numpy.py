#!/usr/bin/env python3
"""Times `varnix-batch --sweep` on a 10000-pair file as a whole process and,
where NumPy and SciPy are installed, the same sweep done with
numpy.histogram2d and scipy.stats, and prints the ratio.

    /usr/bin/python3 bench/batch_sweep_vs_numpy.py [build/bin/varnix-batch]
"""
import os
import random
import subprocess
import sys
import tempfile
import time

RUNS = 5


def write_raw_file(path, pairs=10000):
    rng = random.Random(1)
    with open(path, "w", newline="\r\n") as f:
        f.write("Load Deflection\n")
        for _ in range(pairs):
            x = rng.gauss(50.0, 12.0)
            f.write(f"{x:.4f}\t{0.08 * x + rng.gauss(0.0, 0.35):.4f}\n")


def best_of(runs, action):
    best = float("inf")
    for _ in range(runs):
        start = time.perf_counter()
        action()
        best = min(best, time.perf_counter() - start)
    return best


def numpy_sweep(path):
    """The sweep with NumPy and SciPy: for every N the joint histogram, Pearson
    and Spearman of the histogram sample (cell midpoints repeated by their
    counts), the occupied cells and the two numerical correlation indices."""
    import numpy as np
    from scipy import stats

    data = np.loadtxt(path, skiprows=1)
    x, y = data[:, 0], data[:, 1]
    rows = []
    for n in range(4, 151):
        counts, xe, ye = np.histogram2d(x, y, bins=n)
        xm = (xe[:-1] + xe[1:]) / 2
        ym = (ye[:-1] + ye[1:]) / 2
        i, j = np.nonzero(counts)
        c = counts[i, j].astype(int)
        xs = np.repeat(xm[i], c)
        ys = np.repeat(ym[j], c)
        pearson = stats.pearsonr(xs, ys)[0]
        spearman = stats.spearmanr(xs, ys)[0]
        occupied = len(c)
        nonempty = np.count_nonzero(counts.sum(axis=1)) * np.count_nonzero(counts.sum(axis=0))
        rows.append((n, pearson, spearman, occupied, (n * n - occupied) / (n * n),
                     nonempty, 0.0))
    return rows


def main():
    batch = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "build", "bin", "varnix-batch")
    with tempfile.TemporaryDirectory() as folder:
        raw = os.path.join(folder, "raw_10000.txt")
        write_raw_file(raw)
        out = os.path.join(folder, "sweep.csv")
        ours = best_of(RUNS, lambda: subprocess.run([batch, "--sweep", out, raw], check=True,
                                                     stdout=subprocess.DEVNULL))
        print(f"varnix-batch --sweep, 10000 pairs, whole process: {ours * 1000:.1f} ms (best of {RUNS})")
        try:
            import numpy  # noqa: F401
            import scipy  # noqa: F401
        except ImportError:
            print("NumPy/SciPy not installed (python3-numpy, python3-scipy): no comparison")
            return
        theirs = best_of(3, lambda: numpy_sweep(raw))
        print(f"numpy.histogram2d + scipy.stats sweep: {theirs * 1000:.1f} ms (best of 3)")
        print(f"ratio: varnix-batch is {theirs / ours:.1f} times faster")


if __name__ == "__main__":
    main()
