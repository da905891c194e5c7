#!/usr/bin/env bash
# Kills imports, the first-start seeding and snapshots at random moments (100 times each unless told otherwise)
# and checks what they leave: an intact database, no partial profile, no truncated snapshot taking a slot.
# Usage: scripts/crash-safety.sh [kills per operation, default 100] [more crash_safety options, e.g. --seed 7]
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-100}
shift || true
scripts/install-deps.sh test
build=${KALVO_BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVO_BUILD_TESTS=ON
cmake --build "$build" -j"$(nproc)" --target crash_safety
QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 "$build/tests/crash/crash_safety" --kills "$kills" "$@"
