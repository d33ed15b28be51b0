#!/usr/bin/env bash
# Checks the formatting and how the headers include each other, then builds and runs the tests: plain, sanitized,
# the threaded ones for races, the whole suite again as Clang builds it, and the fuzz targets for a short while each.
# usage: scripts/test.sh [PRESET...]
source "$(dirname "$0")/common.sh"

check_formatting() {
  find host engine game authoring sample tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -r -n 40 -P "$(nproc)" clang-format --dry-run --Werror
}

# Fails on an include against the direction of the top folders, a loop among folders that spans more than one
# subject, or a game header that includes a layer above. Its own test runs with the others, under the label scripts.
check_headers() {
  python3 scripts/header_loops.py --quiet
}

# Runs a stage and says how long it took, so that a slow one stands out in the log.
timed() {
  local start=$SECONDS
  "$@"
  printf '== %s: %d s\n' "$*" $((SECONDS - start))
}

(($#)) || set -- release sanitize threads clang fuzz
timed install_missing_packages
timed check_formatting
timed check_headers
for preset in "$@"; do
  timed build "$preset"
  # Nothing else would notice a benchmark that no longer compiles.
  [[ $preset != release ]] || timed build release benchmarks
  timed ctest --preset "$preset" --parallel "$(nproc)"
done
