#!/usr/bin/env bash
# Checks the formatting, then builds and runs the tests: plain, sanitized, and the threaded ones for races.
# usage: scripts/test.sh [PRESET...]
source "$(dirname "$0")/common.sh"

check_formatting() {
  find host engine game authoring sample tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r -n 40 -P "$(nproc)" clang-format --dry-run --Werror
}

(($#)) || set -- release sanitize threads
install_missing_packages
check_formatting
for preset in "$@"; do
  build "$preset"
  # Nothing else would notice a benchmark that no longer compiles.
  [[ $preset != release ]] || build release benchmarks
  ctest --preset "$preset" --parallel "$(nproc)"
done
