#!/usr/bin/env bash
# Draws the main menu, the settings dialog over it, the results panel, the HUD and the pause
# panel in the dark and the light look offscreen (540 x 960), and writes the ten pictures to a
# folder:
#   scripts/front-pictures.sh [FOLDER]    (default: pictures/ under the build folder)
# The pictures come from the front end's picture test, which also checks them.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/pictures}"
mkdir -p "$out"
cmake --build build --target frontend_tests -j 6 >/dev/null
WOPPLE_PICTURES="$(realpath "$out")" WOPPLE_CONTENT="$PWD/content" \
  build/tests/frontend/frontend_tests --gtest_filter='BothLooks/PictureInLook.*' --gtest_brief=1
ls "$out"/main-menu-*.png "$out"/settings-*.png "$out"/results-*.png "$out"/hud-*.png "$out"/pause-*.png
