#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite (offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
scripts/build.sh -DKALVO_BUILD_TESTS=ON
cd "${KALVO_BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" "$@"
