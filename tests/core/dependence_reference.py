#!/usr/bin/python3
"""Reference values of the tests of dependence and of the bin rules, computed
with SciPy and NumPy (not with Varnix), written as a C++ header for
tests/core/dependence_test.cpp:

    /usr/bin/python3 tests/core/dependence_reference.py > tests/core/dependence_reference.h

Raw sample: scipy.stats.pearsonr (with its Fisher-z confidence interval),
spearmanr and kendalltau(method='asymptotic'). Histogram: the N x N counts are
classified as Varnix classifies (class = round((x - min + w/2) / w), halves to
even, in extended precision, then kept to 1 .. N), empty rows and columns are
left out, then scipy.stats.chi2_contingency (Pearson and log-likelihood),
scipy.stats.contingency.association (Cramer) and the mutual information with
scipy.stats.entropy. Bin rules: numpy.histogram_bin_edges.
"""
import math
import os
import sys
import warnings

import numpy as np
from scipy import stats
from scipy.stats import contingency

warnings.simplefilter("ignore")

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "..", "examples")
RULES = ["sturges", "rice", "sqrt", "scott", "fd", "doane", "auto"]

# name, N, pairs (or the example file that holds them)
HAND_MADE = [
    ("ties", 5, [(1, 2), (2, 1), (2, 3), (3, 3), (3, 5), (3, 4), (4, 4), (5, 6), (5, 5),
                 (6, 8), (7, 7), (7, 7)]),
    ("perfectly dependent", 4, [(x, 2 * x + 1) for x in range(1, 11)]),
    ("perfectly falling", 6, [(x, 100 - 2 * x) for x in range(1, 13)]),
    # Every pair of the values 1, 2, 3 and 10, 20 the same number of times: the
    # table of counts is the product of its margins.
    ("independent", 4, [(x, y) for x in (1, 2, 3) for y in (10, 20) for _ in range(3)]),
    ("three pairs", 4, [(0.5, 1.25), (1.5, 0.75), (2.75, 3.5)]),
    ("measured", 6, [(20.1, 3.02), (21.4, 3.35), (19.8, 2.96), (22.9, 3.71), (23.5, 3.66),
                     (18.7, 2.81), (24.2, 3.93), (21.0, 3.12), (20.6, 3.20), (25.3, 4.15),
                     (22.2, 3.41), (19.1, 3.05), (23.9, 3.58), (24.8, 4.02), (21.8, 3.29),
                     (20.3, 2.99), (22.6, 3.63), (25.9, 4.31), (18.2, 2.74), (23.1, 3.52),
                     (19.5, 3.10), (24.5, 3.81), (21.2, 3.48), (22.4, 3.22), (20.9, 3.27)]),
    # Few distinct values: long runs of ties in both quantities and in the pairs.
    ("heavy ties", 8, [((k * 7) % 11, ((k * k) % 13 + (k * 7) % 11) // 2) for k in range(300)]),
    # Readings far from zero: the spread is a millionth of the values.
    ("large offset", 7, [(1e6 + (k * 37 % 101) * 0.01, -5e5 + (k * 53 % 97) * 0.03 +
                          (k * 37 % 101) * 0.02) for k in range(60)]),
]
EXAMPLE_FILES = [("strongly_dependent.txt", 10), ("weakly_dependent.txt", 32),
                 ("independent.txt", 20)]


def read_example(name):
    with open(os.path.join(EXAMPLES, name), encoding="latin-1") as f:
        lines = f.read().splitlines()[1:]
    return [tuple(float(v) for v in line.split()) for line in lines if line.strip()]


def classes(values, n):
    lo, hi = min(values), max(values)
    width = float((np.longdouble(hi) - np.longdouble(lo)) / np.longdouble(n))
    out = []
    for v in values:
        if not width > 0:
            out.append(1)
            continue
        q = (np.longdouble(v) - np.longdouble(lo) + np.longdouble(width) / 2) / np.longdouble(width)
        out.append(min(max(int(np.rint(q)), 1), n))
    return out


def snap(coefficient):
    # A perfectly monotone sample has rho exactly +-1; SciPy's correlation of
    # the ranks can land one unit in the last place inside, which turns the
    # exact p-value 0 into one near 1e-24.
    return math.copysign(1.0, coefficient) if abs(abs(coefficient) - 1) < 4e-16 else coefficient


def raw_measures(x, y):
    p = stats.pearsonr(x, y)
    ci = p.confidence_interval(0.95)
    rho = snap(stats.spearmanr(x, y).correlation)
    n = len(x)
    if abs(rho) == 1:
        rho_p = 0.0
    else:
        t = rho * math.sqrt((n - 2) / ((rho + 1.0) * (1.0 - rho)))
        rho_p = 2 * stats.t.sf(abs(t), n - 2)
    k = stats.kendalltau(x, y, method="asymptotic")
    return [n, p.statistic, ci.low, ci.high, p.pvalue, rho, rho_p, k.correlation, k.pvalue]


def table_measures(x, y, n_intervals):
    table = np.zeros((n_intervals, n_intervals), dtype=np.int64)
    for i, j in zip(classes(x, n_intervals), classes(y, n_intervals)):
        table[i - 1, j - 1] += 1
    table = table[table.sum(axis=1) > 0][:, table.sum(axis=0) > 0]
    chi2, chi2_p, dof, expected = stats.chi2_contingency(table, correction=False)
    g, g_p, _, _ = stats.chi2_contingency(table, correction=False, lambda_="log-likelihood")
    v = contingency.association(table, method="cramer")
    total = table.sum()
    pxy = table / total
    px, py = pxy.sum(axis=1), pxy.sum(axis=0)
    nz = pxy > 0
    mi = float(np.sum(pxy[nz] * np.log(pxy[nz] / np.outer(px, py)[nz])))
    nmi = mi / ((stats.entropy(px) + stats.entropy(py)) / 2)
    low = int((expected < 5).sum())
    return [n_intervals, chi2, dof, chi2_p, g, g_p, v, mi, nmi, low, table.size]


def bins(values):
    return [len(np.histogram_bin_edges(np.asarray(values, dtype=float), bins=r)) - 1 for r in RULES]


def c_number(v):
    v = float(v)
    if math.isnan(v):
        return "kNaN"
    if math.isinf(v):
        return "kInf" if v > 0 else "-kInf"
    return repr(v)


def main():
    out = sys.stdout
    out.write("// Generated by tests/core/dependence_reference.py with SciPy %s and NumPy %s;\n"
              "// do not edit by hand.\n#pragma once\n\n// clang-format off\n" % (__import__("scipy").__version__,
                                                             np.__version__))
    out.write("namespace dependence_reference {\n\n")
    out.write("inline const ReferenceCase kCases[] = {\n")
    sets = [(name, n, pairs, None) for name, n, pairs in HAND_MADE]
    sets += [(f, n, read_example(f), f) for f, n in EXAMPLE_FILES]
    for name, n_intervals, pairs, file in sets:
        x = np.array([float(a) for a, _ in pairs])
        y = np.array([float(b) for _, b in pairs])
        raw = raw_measures(x, y)
        table = table_measures(x, y, n_intervals)
        b1, b2 = bins(x), bins(y)
        out.write("    {\"%s\",\n" % name)
        if file:
            out.write("     \"%s\", {},\n" % file)
        else:
            out.write("     nullptr, {%s},\n" % ", ".join(
                "{%s, %s}" % (repr(float(a)), repr(float(b))) for a, b in pairs))
        out.write("     %d,\n" % n_intervals)
        out.write("     {%s},\n" % ", ".join(c_number(v) for v in raw))
        out.write("     {%s},\n" % ", ".join(c_number(v) for v in table))
        out.write("     {%s},\n" % ", ".join("{%d, %d}" % (p, q) for p, q in zip(b1, b2)))
        out.write("    },\n")
    out.write("};\n\n}  // namespace dependence_reference\n// clang-format on\n")


if __name__ == "__main__":
    main()
