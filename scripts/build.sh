#!/usr/bin/env bash
# Configures and builds Kalvo AAC into ./build (or $KALVO_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KALVO_BUILD_DIR:-build}
# Paths below the checkout hash alike in every clone, so a second clone reuses ccache's objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
# What ccache needs to cache sources compiled with a precompiled header.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${KALVO_BUILD_TYPE:-RelWithDebInfo} "$@"
cmake --build "$build_dir" -j"$(nproc)"
