#!/usr/bin/env bash
# Builds everything and runs every test; then builds the core with the address and
# undefined-behaviour sanitizers and runs the core tests again; last, runs the fuzz
# targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON -DKX_BUILD_UI=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L unit

# The fuzz targets, a bounded time each (scripts/fuzz.sh says how to run them longer).
KX_FUZZ_SECONDS=${KX_FUZZ_SECONDS:-30} bash scripts/fuzz.sh
