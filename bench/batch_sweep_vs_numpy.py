#!/usr/bin/env python3
"""Times `varnix-batch --sweep` on a 10000-pair file as a whole process and,
where NumPy and SciPy are installed, the same sweep done with
numpy.histogram2d and scipy.stats, side by side in one run, and prints the
ratio of the medians; one line per figure.

    /usr/bin/python3 bench/batch_sweep_vs_numpy.py [build/bin/varnix-batch] [--folder DIR]

The raw file and the CSV live in a folder in memory (/dev/shm) where there is
one: writing the CSV ends with a flush to the disk, and on a shared machine
how long that takes depends on the other programs using the disk rather than
on this one. `--folder DIR` puts them in DIR instead, on the disk say.
"""
import os
import random
import resource
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = 21  # whole varnix-batch processes
NUMPY_RUNS = 5


def write_raw_file(path, pairs=10000):
    rng = random.Random(1)
    with open(path, "w", newline="\r\n") as f:
        f.write("Load Deflection\n")
        for _ in range(pairs):
            x = rng.gauss(50.0, 12.0)
            f.write(f"{x:.4f}\t{0.08 * x + rng.gauss(0.0, 0.35):.4f}\n")


def timings(runs, action, cpu=None):
    """Seconds of each run; the CPU seconds of each run go to `cpu`."""
    times = []
    for _ in range(runs):
        used = cpu_seconds()
        start = time.perf_counter()
        action()
        times.append(time.perf_counter() - start)
        if cpu is not None:
            cpu.append(cpu_seconds() - used)
    return times


def cpu_seconds():
    """CPU time of this process and of its finished child processes."""
    me = resource.getrusage(resource.RUSAGE_SELF)
    children = resource.getrusage(resource.RUSAGE_CHILDREN)
    return me.ru_utime + me.ru_stime + children.ru_utime + children.ru_stime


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


def arguments():
    """The program to time and the folder to put the files in (None: the default)."""
    args = sys.argv[1:]
    where = None
    if "--folder" in args:
        at = args.index("--folder")
        if at + 1 >= len(args):
            sys.exit("--folder takes a folder")
        where = args[at + 1]
        del args[at:at + 2]
    elif os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK):
        where = "/dev/shm"
    batch = args[0] if args else os.path.join(
        os.path.dirname(__file__), "..", "build", "bin", "varnix-batch")
    return batch, where


def main():
    batch, where = arguments()
    with tempfile.TemporaryDirectory(dir=where) as folder:
        print(f"raw file and CSV in: {folder}")
        raw = os.path.join(folder, "raw_10000.txt")
        write_raw_file(raw)
        out = os.path.join(folder, "sweep.csv")
        run_batch = lambda: subprocess.run([batch, "--sweep", out, raw], check=True,
                                           stdout=subprocess.DEVNULL)
        try:
            import numpy  # noqa: F401
            import scipy  # noqa: F401
            from scipy import stats  # noqa: F401  (imported once, before timing)
            have_numpy = True
        except ImportError:
            have_numpy = False
        # Interleaved, so that both see the same load of the machine.
        ours, theirs, ours_cpu, theirs_cpu = [], [], [], []
        for block in range(NUMPY_RUNS):
            ours += timings(RUNS // NUMPY_RUNS + (block < RUNS % NUMPY_RUNS), run_batch, ours_cpu)
            if have_numpy:
                theirs += timings(1, lambda: numpy_sweep(raw), theirs_cpu)
        ours_ms = statistics.median(ours) * 1000
        print(f"varnix-batch --sweep, 10000 pairs, whole process: {ours_ms:.1f} ms "
              f"(median of {len(ours)}, best {min(ours) * 1000:.1f})")
        if not have_numpy:
            print("NumPy/SciPy not installed (python3-numpy, python3-scipy): no comparison")
            return
        theirs_ms = statistics.median(theirs) * 1000
        print(f"numpy.histogram2d + scipy.stats sweep: {theirs_ms:.1f} ms "
              f"(median of {len(theirs)}, best {min(theirs) * 1000:.1f})")
        print(f"ratio of the medians: varnix-batch is {theirs_ms / ours_ms:.1f} times faster")
        ours_cpu_ms = statistics.median(ours_cpu) * 1000
        theirs_cpu_ms = statistics.median(theirs_cpu) * 1000
        print(f"CPU time, medians: varnix-batch {ours_cpu_ms:.1f} ms, NumPy/SciPy "
              f"{theirs_cpu_ms:.1f} ms, ratio {theirs_cpu_ms / ours_cpu_ms:.1f}")
        print(f"load average while measured: {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
