#!/usr/bin/env bash
# The checked part of "scripts/varnix.sh test": the tests without a window
# (core, texts, Lintora, Numerva's number shapes, settings, varnix-batch) built
# with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, and a
# short smoke run of every fuzz target. Everything is built in build-sanitize/,
# with clang when it is installed (the fuzzers need it), else with the default
# compiler and without fuzzers. Exit status 1 when a test or a fuzzer failed.
#
#   scripts/checked_tests.sh [SECONDS]   SECONDS per fuzzer, default 5
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-sanitize"
seconds=${1:-5}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS]   (SECONDS per fuzzer, a whole number from 1)" >&2
  exit 2
fi
jobs=$(nproc)

# Any report stops the program with a non-zero status, leaks included.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:check_initialization_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNIX_SANITIZE=ON -DVARNIX_BUILD_BENCHMARKS=OFF)
if command -v ccache >/dev/null; then options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
fuzzers=()
if command -v clang++ >/dev/null; then
  options+=(-DCMAKE_CXX_COMPILER=clang++ -DVARNIX_FUZZERS=ON)
  fuzzers=(raw_data_fuzzer delimited_text_fuzzer settings_file_fuzzer numerva_conversions_fuzzer
    workbook_fuzzer)
fi
targets=(core_tests texts_tests lintora_tests numerva_tests settings_tests session_tests import_tests
  cli_tests varnix-batch)

echo "== Sanitizer build in build-sanitize/ (AddressSanitizer, UndefinedBehaviorSanitizer)"
mkdir -p "$build"
if ! cmake -S "$root" -B "$build" "${options[@]}" >"$build/configure.log" 2>&1; then
  cat "$build/configure.log"
  echo "FAILED: configuring build-sanitize/"
  exit 1
fi
if ! cmake --build "$build" -j "$jobs" --target "${targets[@]}" "${fuzzers[@]}" \
  >"$build/build.log" 2>&1; then
  grep -E -B2 -A12 "error|Error" "$build/build.log" | tail -n 80
  echo "FAILED: building in build-sanitize/ (whole log: build-sanitize/build.log)"
  exit 1
fi

status=0

echo "== Sanitizer build: tests without a window (ctest -L gui_free)"
if ctest --test-dir "$build" -L gui_free -j "$jobs" --output-on-failure \
  >"$build/tests.log" 2>&1; then
  grep -E "tests passed|Total Test time" "$build/tests.log"
else
  grep -v -E "^ +Start |Passed" "$build/tests.log"
  echo "FAILED: sanitizer tests (whole log: build-sanitize/tests.log)"
  status=1
fi

if ((${#fuzzers[@]} == 0)); then
  echo "== Fuzz smoke runs skipped: clang++ is not installed"
  exit $status
fi
# Under a decimal-comma locale where there is one: numbers must read and
# write the same whatever the locale.
fuzz_locale=C
if locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf-\?8$'; then fuzz_locale=cs_CZ.UTF-8; fi
echo "== Fuzz smoke runs, ${seconds} s each, locale ${fuzz_locale} (seeds: tests/fuzz/corpus/)"
for fuzzer in "${fuzzers[@]}"; do
  name=${fuzzer%_fuzzer}
  # Inputs found on the way go here, afresh each time, so a smoke run starts
  # from the seeds alone and takes the same time; the seeds stay as they are.
  work="$build/fuzz/$name"
  rm -rf "$work"
  mkdir -p "$work"
  log="$build/fuzz/$name.log"
  if LC_ALL=$fuzz_locale "$build/bin/$fuzzer" -max_total_time="$seconds" -runs=2000000 -timeout=30 \
    -rss_limit_mb=4096 -artifact_prefix="$build/fuzz/$name-" \
    "$work" "$root/tests/fuzz/corpus/$name" >"$log" 2>&1; then
    echo "$fuzzer: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -n 1), no failure"
  else
    grep -v -E "^#[0-9]+ " "$log" | tail -n 60
    echo "FAILED: $fuzzer (whole log: build-sanitize/fuzz/$name.log; to repeat it:" \
      "build-sanitize/bin/$fuzzer with the crash- file named above)"
    status=1
  fi
done
exit $status
