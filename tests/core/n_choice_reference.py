#!/usr/bin/python3
"""Reference rows of the choice of N, computed with NumPy and SciPy (not with
Varnix), written as a C++ header for tests/core/n_choice_test.cpp:

    /usr/bin/python3 tests/core/n_choice_reference.py > tests/core/n_choice_reference.h

For every N = 4 .. 150 the pairs are classified as Varnix classifies: the class
width w = (max - min) / N in extended precision, rounded to a double; the class
of a value round((x - min + w/2) / w), halves to even, in extended precision,
then kept to 1 .. N (a width of 0 puts every value into class 1). From the N x N
counts c_k of n pairs:

    cv_risk = 2 / ((n - 1) A) - (n + 1) / ((n - 1) A) * sum (c_k / n)^2,  A = w1 w2
    knuth_log_posterior = n ln M + lnG(M/2) - M lnG(1/2) - lnG(n + M/2)
                          + sum over all M = N^2 cells of lnG(c_k + 1/2)

and, with empty rows and columns left out, scipy.stats.chi2_contingency
(Pearson and log-likelihood), scipy.stats.contingency.association (Cramer), the
mutual information and its normalisation by the mean of the two entropies, and
the cells whose expected count is below 5 (nothing of that below 3 pairs or
below two rows or columns). The suggested N: the first N of the smallest
cv_risk and of the largest knuth_log_posterior; the first N where more than a
fifth of the cells expect fewer than 5.
"""
import math
import os
import sys
import warnings

import numpy as np
from scipy import special, stats
from scipy.stats import contingency

warnings.simplefilter("ignore")

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "..", "examples")
FIRST_N, LAST_N = 4, 150
EXAMPLE_FILES = ["strongly_dependent.txt", "weakly_dependent.txt", "independent.txt"]


def generated_samples():
    rng = np.random.default_rng(24)
    samples = []
    # An even density over the square: the fewest classes describe it best. (With
    # a few hundred pairs Knuth's posterior still rises towards its limit for
    # many cells, which is that of a single cell; 3000 pairs stay below it.)
    samples.append(("uniform", [(round(a, 4), round(b, 4)) for a, b in rng.uniform(0, 1, (3000, 2))]))
    # Five narrow clusters far apart: only fine classes separate them.
    centres = rng.uniform(0, 100, (5, 2))
    clustered = []
    for k in range(500):
        cx, cy = centres[k % 5]
        clustered.append((round(cx + rng.normal(0, 0.02), 6), round(cy + rng.normal(0, 0.02), 6)))
    samples.append(("clustered", clustered))
    samples.append(("three pairs", [(0.5, 1.25), (1.5, 0.75), (2.75, 3.5)]))
    samples.append(("two pairs", [(1.0, 2.0), (3.0, 5.0)]))
    samples.append(("constant quantity", [(2.5, round(b, 6)) for b in rng.normal(10, 2, 80)]))
    # Few whole values: many of them fall on class bounds, where halves go to
    # the even class.
    ties = []
    for _ in range(400):
        x = int(rng.integers(0, 9))
        ties.append((float(x), float(x // 2 + rng.integers(0, 4))))
    samples.append(("heavy ties", ties))
    return samples


def read_example(name):
    with open(os.path.join(EXAMPLES, name), encoding="latin-1") as f:
        lines = f.read().splitlines()[1:]
    return [tuple(float(v) for v in line.split()) for line in lines if line.strip()]


def width_of(values, n_intervals):
    lo, hi = np.longdouble(values.min()), np.longdouble(values.max())
    return float((hi - lo) / np.longdouble(n_intervals))


def classes(values, width, n_intervals):
    if not width > 0:
        return np.ones(len(values), dtype=np.int64)
    v = values.astype(np.longdouble)
    w = np.longdouble(width)
    q = (v - np.longdouble(values.min()) + w / 2) / w
    return np.clip(np.rint(q).astype(np.int64), 1, n_intervals)


def table_measures(table, n):
    nan = float("nan")
    kept = table[table.sum(axis=1) > 0][:, table.sum(axis=0) > 0]
    if n < 3 or kept.shape[0] < 2 or kept.shape[1] < 2:
        return [nan] * 9, 0
    chi2, chi2_p, dof, expected = stats.chi2_contingency(kept, correction=False)
    g, g_p, _, _ = stats.chi2_contingency(kept, correction=False, lambda_="log-likelihood")
    v = contingency.association(kept, method="cramer")
    pxy = kept / kept.sum()
    px, py = pxy.sum(axis=1), pxy.sum(axis=0)
    nz = pxy > 0
    mi = float(np.sum(pxy[nz] * np.log(pxy[nz] / np.outer(px, py)[nz])))
    nmi = mi / ((stats.entropy(px) + stats.entropy(py)) / 2)
    low = int((expected < 5).sum())
    return [chi2, dof, chi2_p, g, g_p, v, mi, nmi, low], kept.size


def knuth_log_posterior(counts, m):
    """Knuth's formula with its differences of lnG taken as sums of logarithms,
    lnG(a + k) - lnG(a) = ln a + ... + ln(a + k - 1), so that a value near 0
    (two or three pairs in many cells) keeps its digits; the terms summed
    exactly by math.fsum. Checked against the plain formula with gammaln."""
    n = int(counts.sum())
    terms = [n * math.log(m)]
    terms += [-math.log(m / 2 + k) for k in range(n)]
    occupied = counts[counts > 0]
    for c in occupied:
        terms += [math.log(k + 0.5) for k in range(int(c))]
    value = math.fsum(terms)
    plain = (n * math.log(m) + special.gammaln(m / 2) - m * special.gammaln(0.5) -
             special.gammaln(n + m / 2) + float(np.sum(special.gammaln(counts + 0.5))))
    assert abs(plain - value) <= 1e-9 * max(1.0, abs(value)), (plain, value)
    return value


def row_of(x, y, n_intervals):
    n = len(x)
    w1, w2 = width_of(x, n_intervals), width_of(y, n_intervals)
    table = np.zeros((n_intervals, n_intervals), dtype=np.int64)
    np.add.at(table, (classes(x, w1, n_intervals) - 1, classes(y, w2, n_intervals) - 1), 1)
    counts = table.astype(float)
    area = w1 * w2
    if n >= 2 and area > 0:
        cv = 2 / ((n - 1) * area) - (n + 1) / ((n - 1) * area) * float(np.sum((counts / n) ** 2))
    else:
        cv = float("nan")
    knuth = knuth_log_posterior(table.ravel(), n_intervals * n_intervals)
    measures, cells = table_measures(table, n)
    poor = not math.isnan(measures[8]) and measures[8] * 5 > cells
    return [n_intervals, int((table > 0).sum()), cv, knuth] + measures, poor


def best_n(rows, column, better):
    best, best_value, runner_up = 0, None, None
    for row in rows:
        v = row[column]
        if math.isnan(v):
            continue
        if best == 0 or better(v, best_value):
            best, runner_up, best_value = row[0], best_value, v
        elif runner_up is None or better(v, runner_up):
            runner_up = v
    if runner_up is not None and abs(runner_up - best_value) <= 1e-9 * abs(best_value):
        sys.stderr.write("warning: a near tie at N = %d in column %d\n" % (best, column))
    return best


def c_number(v):
    v = float(v)
    if math.isnan(v):
        return "kNaN"
    if math.isinf(v):
        return "kInf" if v > 0 else "-kInf"
    return repr(v)


def main():
    out = sys.stdout
    out.write("// Generated by tests/core/n_choice_reference.py with SciPy %s and NumPy %s;\n"
              "// do not edit by hand.\n#pragma once\n\n// clang-format off\n" %
              (__import__("scipy").__version__, np.__version__))
    out.write("namespace n_choice_reference {\n\n")
    out.write("// N, occupied, cv_risk, knuth_log_posterior, chi2, chi2_dof, chi2_p, g, g_p,\n"
              "// cramers_v, mutual_information, normalized_mutual_information, low_expected_cells\n")
    out.write("inline const ReferenceCase kCases[] = {\n")
    sets = [(f, read_example(f), f) for f in EXAMPLE_FILES]
    sets += [(name, pairs, None) for name, pairs in generated_samples()]
    for name, pairs, file in sets:
        x = np.array([float(a) for a, _ in pairs])
        y = np.array([float(b) for _, b in pairs])
        rows, poor_from = [], 0
        for n_intervals in range(FIRST_N, LAST_N + 1):
            row, poor = row_of(x, y, n_intervals)
            rows.append(row)
            if poor and poor_from == 0:
                poor_from = n_intervals
        by_cv = best_n(rows, 2, lambda a, b: a < b)
        by_knuth = best_n(rows, 3, lambda a, b: a > b)
        out.write("    {\"%s\",\n" % name)
        if file:
            out.write("     \"%s\", {},\n" % file)
        else:
            out.write("     nullptr, {%s},\n" % ", ".join(
                "{%s, %s}" % (repr(float(a)), repr(float(b))) for a, b in pairs))
        out.write("     %d, %d, %d,\n     {\n" % (by_cv, by_knuth, poor_from))
        for row in rows:
            out.write("      {%s},\n" % ", ".join(c_number(v) for v in row))
        out.write("     }},\n")
    out.write("};\n\n}  // namespace n_choice_reference\n// clang-format on\n")


if __name__ == "__main__":
    main()
