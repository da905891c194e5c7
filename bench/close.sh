#!/usr/bin/env bash
# Time from the window closing to the end of the process, with a speech service that accepts connections and never
# answers (the worst case: the speech thread is stuck inside the service). The program closes its window right after
# its first frame (--quit-after-first-frame).
# Usage: bench/close.sh [build dir] [runs]   (offscreen unless DISPLAY is set; needs python3 for the hung service)
set -euo pipefail
build=${1:-build}
runs=${2:-5}
program="$build/host/Kalvo_AAC"
[ -x "$program" ] || { echo "no program at $program; build first" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
mkdir -m 700 "$work/run"
python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(16)
held = []
while True:
    held.append(s.accept()[0])  # taken, never answered
' "$work/run/hung.sock" &
hung=$!
trap 'kill "$hung" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 0.3

for i in $(seq "$runs"); do
    XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" \
        SPEECHD_ADDRESS="unix_socket:$work/run/hung.sock" "$program" --quit-after-first-frame 2>&1 |
        while IFS= read -r line; do
            case $line in "first frame:"*) date +%s%N >"$work/closed" ;; esac
        done
    end=$(date +%s%N)
    echo "run $i: $(( (end - $(cat "$work/closed")) / 1000000 )) ms from closing to the end of the process"
done
