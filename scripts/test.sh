#!/usr/bin/env bash
# Builds and runs every test. Usage: scripts/test.sh [--sanitize]
# Installs the packages first when run as root (as CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -eq 0 ]; then scripts/install-deps.sh; fi
scripts/build.sh "$@"
dir=build
[ "${1:-}" = "--sanitize" ] && dir=build-asan
# The sanitizer options of the test binaries are built into them (tests/testing/TestMain.cpp).
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure -j "$(nproc 2>/dev/null || echo 2)" --timeout 600
