#!/usr/bin/env bash
# Sets up a Debian 12 machine for Varnix, builds it in build/ and then either
# starts the program (run) or runs the whole test suite (test).
#
#   scripts/varnix.sh run    install what is missing, build, start Varnix
#   scripts/varnix.sh test   install what is missing, build, run every test; first
#                            the checked build (scripts/checked_tests.sh), then the
#                            whole suite
set -euo pipefail

mode=${1:-}
case "$mode" in
  run | test) ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-charts-dev qt6-declarative-dev qt6-svg-dev
  libxlsxwriter-dev libzip-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri libglx-mesa0 fonts-liberation python3
  libboost-dev
  clang libclang-rt-14-dev
  fonts-wine
  locales
  desktop-file-utils
  qt6-translations-l10n
  poppler-utils
)

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests run once more under a decimal-comma locale, which must exist.
if ! locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf-\?8$'; then
  echo "Generating the locale cs_CZ.UTF-8"
  if grep -q '^# *cs_CZ\.UTF-8 UTF-8' /etc/locale.gen; then
    $sudo sed -i 's/^# *\(cs_CZ\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^cs_CZ\.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'cs_CZ.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"

# Programs and tests that open windows run in a virtual screen when there is no display.
with_display() {
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    "$@"
  else
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
  fi
}

if [ "$mode" = run ]; then
  with_display "$build/bin/Varnix"
else
  checked=0
  "$root/scripts/checked_tests.sh" || checked=1
  echo "== The whole suite in build/"
  cd "$build"
  suite=0
  with_display ctest --output-on-failure -j "$(nproc)" || suite=1
  if ((checked)); then echo "FAILED: the sanitizer tests or a fuzz smoke run (see above)"; fi
  exit $((checked || suite))
fi
