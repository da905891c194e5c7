#!/usr/bin/env bash
# Cold start to the first drawn home frame, as the program reports it (--quit-after-first-frame).
# Usage: bench/startup.sh [build dir] [runs]   (uses the offscreen platform unless DISPLAY is set)
set -euo pipefail
build=${1:-build}
runs=${2:-10}
program="$build/host/Kalvo_AAC"
[ -x "$program" ] || { echo "no program at $program; build first" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() { # $1 = data folder
    XDG_DATA_HOME="$1/data" XDG_CONFIG_HOME="$1/config" "$program" --quit-after-first-frame 2>&1 \
        | sed -n 's/^first frame: \([0-9]*\) ms$/\1/p'
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

new=$(for i in $(seq "$runs"); do rm -rf "$work/new"; measure "$work/new"; done | median)
measure "$work/existing" >/dev/null # seeds once
existing=$(for i in $(seq "$runs"); do measure "$work/existing"; done | median)
echo "first frame, new installation (seeding included): median ${new} ms over ${runs} runs"
echo "first frame, existing installation:               median ${existing} ms over ${runs} runs"
