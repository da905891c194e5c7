#!/usr/bin/env bash
# Cold start to the first drawn home frame, as the program reports it (--quit-after-first-frame), against the floor
# of a bare Qt Widgets window measured in the same runs (interleaved, so that the machine's load touches all three
# alike); then the resident memory of an existing installation at rest, 10 s after its start with the board shown.
# Usage: bench/startup.sh [build dir] [runs]   (uses the offscreen platform unless DISPLAY is set)
set -euo pipefail
build=${1:-build}
runs=${2:-10}
program="$build/host/Kalvo_AAC"
bare="$build/bench/kalvo_bare_window"
[ -x "$program" ] || { echo "no program at $program; build first" >&2; exit 1; }
[ -x "$bare" ] || { echo "no bare window at $bare; build with -DKALVO_BUILD_BENCH=ON" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

frame() { sed -n 's/^first frame: \([0-9]*\) ms$/\1/p'; }
measure() { # $1 = data folder
    XDG_DATA_HOME="$1/data" XDG_CONFIG_HOME="$1/config" "$program" --quit-after-first-frame 2>&1 | frame
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

measure "$work/existing" >/dev/null # seeds once
# An existing installation is one whose user has closed the introduction.
echo "kalvo_onboarding_done=true" >>"$work/existing/config/Kalvo/Kalvo AAC.conf"
: >"$work/bare"; : >"$work/new"; : >"$work/existing.txt"
for i in $(seq "$runs"); do
    "$bare" 2>&1 | frame >>"$work/bare"
    rm -rf "$work/new-data"
    measure "$work/new-data" >>"$work/new"
    measure "$work/existing" >>"$work/existing.txt"
done
b=$(median <"$work/bare"); n=$(median <"$work/new"); e=$(median <"$work/existing.txt")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "first frame, bare Qt window:                      median ${b} ms over ${runs} runs"
echo "first frame, new installation (seeding included): median ${n} ms over ${runs} runs, $(ratio "$n" "$b") x the bare window"
echo "first frame, existing installation:               median ${e} ms over ${runs} runs, $(ratio "$e" "$b") x the bare window"

# Memory at rest: the existing installation shown for 10 s, then its resident set.
XDG_DATA_HOME="$work/existing/data" XDG_CONFIG_HOME="$work/existing/config" "$program" >/dev/null 2>&1 &
pid=$!
sleep 10
rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "resident memory 10 s after start, existing installation: $((rss / 1024)) MB"
