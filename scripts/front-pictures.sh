#!/usr/bin/env bash
# Draws the splash, the main menu, the settings dialog, the quit question and the ball collection
# over it, the results panel, the HUD and the pause panel in the dark and the light look offscreen
# (540 x 960, or the size given), and writes the sixteen pictures to a folder:
#   scripts/front-pictures.sh [FOLDER [WxH]]    (default: pictures/ under the build folder, 540x960)
# The pictures come from the front end's picture test, which also checks them.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/pictures}"
size="${2:-540x960}"
mkdir -p "$out"
cmake --build build --target frontend_tests -j 6 >/dev/null
WOPPLE_PICTURES="$(realpath "$out")" WOPPLE_PICTURES_SIZE="$size" WOPPLE_CONTENT="$PWD/content" \
  build/tests/frontend/frontend_tests --gtest_filter='BothLooks/PictureInLook.*' --gtest_brief=1
ls "$out"/splash-*.png "$out"/main-menu-*.png "$out"/settings-*.png "$out"/quit-*.png "$out"/balls-*.png "$out"/results-*.png "$out"/hud-*.png "$out"/pause-*.png
