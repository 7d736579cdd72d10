#!/usr/bin/env bash
# Draws the desktop's stand-ins (the rewarded video, the sign-in, the leaderboard, the rate and
# share notices) over the main menu in the light and the dark look offscreen, at 540 x 960 and
# 1080 x 1920, and writes the twenty pictures to a folder:
#   scripts/overlay-pictures.sh [FOLDER]    (default: pictures/ under the build folder)
# The pictures come from the overlays' test, which also checks them.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/pictures}"
mkdir -p "$out"
cmake --build build --target panels_tests -j 4 >/dev/null
WOPPLE_PICTURES="$(realpath "$out")" build/tests/panels/panels_tests --gtest_filter='Looks/OverlaysTest.*' --gtest_brief=1
ls "$out"/overlay-*.png
