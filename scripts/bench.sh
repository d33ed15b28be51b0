#!/usr/bin/env bash
# Builds and runs the benchmarks. Arguments go to each program, e.g. --benchmark_filter=Pool.
source "$(dirname "$0")/common.sh"

install_missing_packages
build release benchmarks
for program in build/release/bin/bench_*; do
  "$program" "$@"
done
