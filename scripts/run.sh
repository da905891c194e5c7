#!/usr/bin/env bash
# Installs what is missing, builds and starts Kalvo AAC.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
# Only what the program needs: the tests are built by scripts/test.sh.
scripts/build.sh -DKALVO_BUILD_TESTS=OFF
exec "${KALVO_BUILD_DIR:-build}/host/Kalvo_AAC" "$@"
