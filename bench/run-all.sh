#!/usr/bin/env bash
# Every benchmark behind one command: runs each bench_* program and the start-up measurement, then prints one
# markdown table of the figures with their targets (the README shows the latest).
# Usage: bench/run-all.sh [build dir, default build-bench] [start-up runs, default 10]
# The build dir is a Release build with -DKALVO_BUILD_BENCH=ON -DKALVO_BUILD_TESTS=ON (see the README). Progress
# goes to standard error, the table to standard output. Measure on a quiet machine: the table's wall times are
# only as good as the load allows.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
runs=${2:-10}
[ -x "$build/bench/kalvo_bench_table" ] || { echo "no benchmarks in $build; build them first" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for p in "$build"/bench/bench_*; do
    [ -f "$p" ] && [ -x "$p" ] || continue # not the autogen folders
    name=$(basename "$p")
    echo "== $name" >&2
    "$p" --benchmark_out="$out/$name.json" --benchmark_out_format=json >&2
done
echo "== start-up" >&2
bench/startup.sh "$build" "$runs" | tee "$out/startup.txt" >&2
echo "load average before the table: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
"$build/bench/kalvo_bench_table" "$out"
