#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for building, running and testing Kalvo AAC.
# Usage: scripts/install-deps.sh [run|test|bench|fuzz]   (run = build + run-time packages; test adds what the
# real-speech test needs (a sound server with a recordable null sink) and the PostgreSQL server for the cloud
# table's access rules; bench adds Google Benchmark; fuzz adds clang with its sanitizer and libFuzzer runtimes)
set -euo pipefail

build_pkgs=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev qt6-speech-dev qt6-declarative-dev qt6-tools-dev
    qt6-tools-dev-tools qt6-l10n-tools qcoro-qt6-dev nlohmann-json3-dev libzip-dev libsqlite3-dev qtkeychain-qt6-dev
    qt6-multimedia-dev libicu-dev libsimdjson-dev)
# Speech through speech-dispatcher and espeak-ng (the module that joins the two is a separate package, and only a
# recommendation of speech-dispatcher: without it only the dummy module speaks), Qt's own translated texts, fonts
# for every catalogue script, the WebP reader for pictures in imported boards, and GStreamer's players for their
# sounds (Qt Multimedia's backend on Debian).
run_pkgs=(qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng qt6-translations-l10n
    fonts-roboto fonts-noto-core fonts-noto-cjk qt6-image-formats-plugins gstreamer1.0-plugins-base
    gstreamer1.0-plugins-good)
# pulseaudio: a recordable null sink for the real-speech test; postgresql: the cloud table's access rules, tested on
# a server that the test starts itself.
test_pkgs=(pulseaudio pulseaudio-utils postgresql)
bench_pkgs=(libbenchmark-dev)
fuzz_pkgs=(clang libclang-rt-14-dev)

wanted=("${build_pkgs[@]}" "${run_pkgs[@]}")
case "${1:-run}" in
    test) wanted+=("${test_pkgs[@]}") ;;
    bench) wanted+=("${bench_pkgs[@]}") ;;
    fuzz) wanted+=("${fuzz_pkgs[@]}") ;;
esac

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
