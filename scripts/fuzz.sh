#!/usr/bin/env bash
# Builds the libFuzzer programs (clang with AddressSanitizer and UndefinedBehaviorSanitizer, preset "fuzz", into
# ./build-fuzz) and runs each target for a set time, one after another.
# Usage: scripts/fuzz.sh [seconds per target, default 600] [target ...]   (targets: the fuzz_* programs)
# A target's corpus grows in build-fuzz/corpus/<target>; inputs that crash or break a promise land in
# build-fuzz/findings/<target>/. Once fixed, copy such an input to fuzz/regressions/<target>/ so ctest replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true

scripts/install-deps.sh fuzz
cmake --preset fuzz ${KALVO_FUZZ_CMAKE_ARGS:-} >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for p in build-fuzz/fuzz/fuzz_*; do
        [ -x "$p" ] && targets+=("$(basename "$p" | sed 's/^fuzz_//')")
    done
fi

# Each input goes through a real database file: keep it in memory when the machine offers a RAM disk.
[ -z "${TMPDIR:-}" ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
summary=()
for t in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$t
    findings=build-fuzz/findings/$t
    mkdir -p "$corpus" "$findings"
    seeds=()
    [ -d "fuzz/seeds/$t" ] && seeds+=("fuzz/seeds/$t")
    # Further seed folders, one path a line, relative to the source folder or, after "@build/", to build-fuzz.
    if [ -f "fuzz/seeds/$t.dirs" ]; then
        while read -r d; do
            d=${d/#@build\//build-fuzz/}
            [ -n "$d" ] && [ -d "$d" ] && seeds+=("$d")
        done <"fuzz/seeds/$t.dirs"
    fi
    [ -d "fuzz/regressions/$t" ] && seeds+=("fuzz/regressions/$t")
    echo "== $t: ${seconds} s"
    start=$(date +%s)
    if "build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "${seeds[@]}"; then
        result="no finding"
    else
        result="FINDING in $findings"
        status=1
    fi
    summary+=("$t: $(($(date +%s) - start)) s, $(find "$corpus" -type f | wc -l) corpus inputs, $result")
done
printf '%s\n' "${summary[@]}"
exit $status
