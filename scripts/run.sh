#!/usr/bin/env bash
# Installs what is missing, builds and starts Kalvo AAC.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
scripts/build.sh
exec "${KALVO_BUILD_DIR:-build}/host/Kalvo_AAC" "$@"
