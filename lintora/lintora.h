// Lintora: Pearson's and Spearman's correlation coefficients of paired samples,
// plain and weighted.
//
// Callers pass whole buffers and say through n how many leading entries count;
// only entries 0 .. n-1 are read (never beyond the shortest buffer). In the
// weighted forms pair i counts A[i] times, so they give the plain result of the
// expanded sample; entries with a weight of 0 (or less) are ignored whatever
// their x and y hold. A degenerate sample (fewer than two pairs in effect, a
// quantity without variance, a NaN value in use) gives a quiet NaN.
#pragma once

#include <span>

#if defined(_WIN32)
#if defined(LINTORA_LIBRARY)
#define LINTORA_EXPORT __declspec(dllexport)
#else
#define LINTORA_EXPORT __declspec(dllimport)
#endif
#else
#define LINTORA_EXPORT __attribute__((visibility("default")))
#endif

namespace lintora {

// Pearson's product-moment coefficient of the pairs (X[i], Y[i]).
LINTORA_EXPORT double Pearson2(int n, std::span<const double> X, std::span<const double> Y);
// Spearman's coefficient: Pearson's coefficient of the ranks, tied values
// sharing the average of the ranks they span.
LINTORA_EXPORT double Spearman2(int n, std::span<const double> X, std::span<const double> Y);
// The same, with pair i counted A[i] times.
LINTORA_EXPORT double Pearson2a(int n, std::span<const double> X, std::span<const double> Y,
                                std::span<const int> A);
LINTORA_EXPORT double Spearman2a(int n, std::span<const double> X, std::span<const double> Y,
                                 std::span<const int> A);

}  // namespace lintora
