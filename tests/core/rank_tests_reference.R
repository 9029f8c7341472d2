# Reference values of the rank tests and of the Monte Carlo chi-squared test,
# computed with R (not with Varnix), written as a C++ header for
# tests/core/rank_tests_test.cpp and tests/core/monte_carlo_test.cpp:
#
#   Rscript tests/core/rank_tests_reference.R > tests/core/rank_tests_reference.h
#
# Rank tests: the p-values of cor.test(method = "spearman") and
# cor.test(method = "kendall") with R's defaults, on tie-free samples made here
# with a fixed seed (n = 3 .. 50, and larger n up to 1291 for Spearman), on
# tie-free rows of mtcars (pairs of 5 .. 12 rows and the longest runs) and on
# cars and trees, which have ties. The method is the one R's defaults choose:
# Kendall exact without ties below 50 pairs, else the normal approximation;
# Spearman AS 89 without ties up to 1290 pairs (exact up to 9), else t. The
# 95 % intervals are Fisher's z with the standard errors of Bonett and Wright
# (rho) and of Fieller, Hartley and Pearson (tau), computed here from R's
# coefficients. Monte Carlo: chisq.test(simulate.p.value = TRUE, B = 10000)
# for a few sparse tables (R's generator: the numbers agree with Varnix's
# within their standard errors, not digit for digit).

# The shortest of 15 and 17 significant digits that reads back as the same double.
number <- function(v) {
  short <- sprintf("%.15g", v)
  ifelse(is.na(v), "kNaN", ifelse(as.numeric(short) == v, short, sprintf("%.17g", v)))
}
numbers <- function(v) paste(number(v), collapse = ", ")

fisher <- function(r, se) {
  if (is.na(se)) return(c(NaN, NaN))
  z <- atanh(r)
  tanh(z + c(-1, 1) * qnorm(0.975) * se)
}

rank_case <- function(name, x, y) {
  n <- length(x)
  ties <- min(length(unique(x)), length(unique(y))) < n
  rho <- cor(x, y, method = "spearman")
  tau <- cor(x, y, method = "kendall")
  spearman <- suppressWarnings(cor.test(x, y, method = "spearman"))
  kendall <- suppressWarnings(cor.test(x, y, method = "kendall"))
  spearman_method <- if (ties || n > 1290) "StudentT" else if (n <= 9) "Exact" else "Edgeworth"
  kendall_method <- if (!ties && n < 50) "Exact" else "Normal"
  spearman_se <- if (n >= 4) sqrt((1 + rho^2 / 2) / (n - 3)) else NA
  kendall_se <- if (n >= 5) sqrt(0.437 / (n - 4)) else NA
  sprintf(paste0("    {\"%s\",\n     {%s},\n     {%s},\n",
                 "     %s, PMethod::%s, %s, PMethod::%s,\n     {%s}, {%s}},\n"),
          name, numbers(x), numbers(y),
          number(spearman$p.value), spearman_method, number(kendall$p.value), kendall_method,
          numbers(fisher(rho, spearman_se)), numbers(fisher(tau, kendall_se)))
}

# Tie-free samples: x distinct, y a noisy line through x of a strength and
# sign that vary with n, redrawn until it has no ties either.
tie_free_sample <- function(n, slope) {
  x <- sample(1000, n) / 10
  repeat {
    y <- round(slope * x + rnorm(n, sd = 25), 1)
    if (length(unique(y)) == n) return(list(x = x, y = y))
  }
}
# Large tie-free samples as ranks: a permutation of 1 .. n against ranks of a
# noisy line through it.
tie_free_ranks <- function(n, slope) {
  x <- sample(n)
  list(x = x, y = rank(slope * x + rnorm(n, sd = n / 3), ties.method = "first"))
}

# Tie-free rows of mtcars for a pair of columns, in row order, at most n.
tie_free_rows <- function(a, b, n) {
  keep <- integer(0)
  for (i in seq_len(nrow(mtcars))) {
    if (!(a[i] %in% a[keep]) && !(b[i] %in% b[keep])) keep <- c(keep, i)
    if (length(keep) == n) break
  }
  keep
}

set.seed(20240613)
cases <- character(0)
slopes <- c(0, 0.3, 1, 3, -0.5, -2, 0.1, 10)
for (n in 3:50) {
  s <- tie_free_sample(n, slopes[n %% length(slopes) + 1])
  cases <- c(cases, rank_case(sprintf("sample n = %d", n), s$x, s$y))
}
for (n in c(100, 500, 1289, 1290, 1291)) {
  s <- tie_free_ranks(n, if (n == 1290) 0.2 else 0.05)
  cases <- c(cases, rank_case(sprintf("ranks n = %d", n), s$x, s$y))
}
# Small samples whose exact p-values lie far from the asymptotic ones (R:
# Kendall 0.061 for n = 8, Spearman 0.103 for n = 6, Kendall 1 for n = 3), and
# perfect agreement, where S = 0 and T = n (n - 1) / 2.
cases <- c(cases,
           rank_case("Kendall n = 8 (tau 4/7)", 1:8, c(3, 2, 1, 5, 4, 8, 6, 7)),
           rank_case("Spearman n = 6 (rho 27/35)", 1:6, c(1, 3, 2, 5, 6, 4)),
           rank_case("Kendall n = 3 (tau 1/3)", 1:3, c(1, 3, 2)),
           rank_case("perfectly rising n = 10", 1:10, 2 * (1:10) + 1),
           rank_case("perfectly falling n = 9", 1:9, 10 - (1:9)))
for (pair in list(c("wt", "mpg"), c("hp", "qsec"), c("disp", "drat"), c("wt", "qsec"))) {
  a <- mtcars[[pair[1]]]
  b <- mtcars[[pair[2]]]
  for (n in 5:12) {
    rows <- tie_free_rows(a, b, n)
    cases <- c(cases, rank_case(sprintf("mtcars %s, %s: %d rows", pair[1], pair[2], n),
                                a[rows], b[rows]))
  }
  rows <- tie_free_rows(a, b, nrow(mtcars))
  cases <- c(cases, rank_case(sprintf("mtcars %s, %s: all %d tie-free rows", pair[1], pair[2],
                                      length(rows)), a[rows], b[rows]))
}
cases <- c(cases,
           rank_case("cars (ties)", cars$speed, cars$dist),
           rank_case("cars, first 10 rows (ties)", cars$speed[1:10], cars$dist[1:10]),
           rank_case("trees Girth, Height (ties)", trees$Girth, trees$Height),
           rank_case("trees Girth, Volume (ties)", trees$Girth, trees$Volume),
           rank_case("trees Height, Volume (ties)", trees$Height, trees$Volume))

# Sparse tables for the Monte Carlo test, every row and column occupied.
tables <- list(
  "2 x 2, small counts" = matrix(c(3, 1, 1, 3), 2),
  "3 x 3, sparse" = matrix(c(4, 0, 1, 0, 3, 1, 1, 0, 5), 3),
  "2 x 6, near independence" = matrix(c(2, 3, 1, 1, 4, 2, 0, 1, 2, 2, 1, 3), 2),
  "4 x 8, skewed" = matrix(c(12, 3, 1, 0,  6, 2, 0, 1,  3, 1, 1, 0,  2, 0, 1, 0,
                             1, 1, 0, 0,  0, 1, 0, 1,  1, 0, 0, 0,  0, 0, 1, 0), 4),
  "5 x 5, weak dependence" = matrix(c(2, 1, 0, 1, 0,  1, 2, 1, 0, 1,  0, 1, 3, 1, 0,
                                      1, 0, 1, 2, 1,  0, 1, 0, 1, 2), 5))
monte_carlo <- character(0)
set.seed(20240613)
for (name in names(tables)) {
  t <- tables[[name]]
  p <- chisq.test(t, simulate.p.value = TRUE, B = 10000)$p.value
  rows <- apply(t, 1, function(r) sprintf("{%s}", numbers(r)))
  monte_carlo <- c(monte_carlo, sprintf("    {\"%s\", {%s}, %s},\n", name,
                                        paste(rows, collapse = ", "), number(p)))
}

cat("// Generated by tests/core/rank_tests_reference.R with R ", R.version$major, ".",
    R.version$minor, "; do not edit by hand:\n", sep = "")
cat("//   Rscript tests/core/rank_tests_reference.R > tests/core/rank_tests_reference.h\n")
cat("#pragma once\n\n#include <limits>\n#include <vector>\n\n#include \"correlation/dependence.h\"\n\n")
cat("// clang-format off\nnamespace rank_tests_reference {\n\n")
cat("using varnix::PMethod;\n")
cat("inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();\n\n")
cat("// A sample, the p-values of R's cor.test with its defaults and how R's defaults\n")
cat("// find them, and the 95 % intervals (low, high) of rho and tau.\n")
cat("struct RankCase {\n  const char* name;\n  std::vector<double> x, y;\n",
    "  double spearmanP;\n  PMethod spearmanMethod;\n  double kendallP;\n",
    "  PMethod kendallMethod;\n  double spearmanCi[2];\n  double kendallCi[2];\n};\n\n", sep = "")
cat("// A table of counts (rows) and R's Monte Carlo p-value of chi-squared.\n")
cat("struct MonteCarloCase {\n  const char* name;\n  std::vector<std::vector<double>> counts;\n",
    "  double p;\n};\n\n", sep = "")
cat("inline const RankCase kRankCases[] = {\n", cases, "};\n\n", sep = "")
cat("// chisq.test(simulate.p.value = TRUE, B = 10000) after set.seed(20240613).\n")
cat("inline const MonteCarloCase kMonteCarloCases[] = {\n", monte_carlo, "};\n\n", sep = "")
cat("}  // namespace rank_tests_reference\n// clang-format on\n")
