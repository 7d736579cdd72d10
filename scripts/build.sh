#!/usr/bin/env bash
# Configures and builds. Usage: scripts/build.sh [--sanitize | --game]
#   build/       optimised build with debug info (the game, tests, benchmarks; --game: the game alone)
#   build-asan/  the tests under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
if [ "${1:-}" = "--sanitize" ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWOPPLE_SANITIZE=ON -DWOPPLE_BENCH=OFF
  cmake --build build-asan -j "$jobs"
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  if [ "${1:-}" = "--game" ]; then
    cmake --build build -j "$jobs" --target wopple
  else
    cmake --build build -j "$jobs"
  fi
fi
