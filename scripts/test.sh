#!/usr/bin/env bash
# Builds and runs every test. Usage: scripts/test.sh [--sanitize]
# Installs what is missing first (as root, or through sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "$@"
dir=build
[ "${1:-}" = "--sanitize" ] && dir=build-asan
# The sanitizer options of the test binaries are built into them (tests/testing/TestMain.cpp).
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" --timeout 600
