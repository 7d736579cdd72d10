#!/usr/bin/env bash
# Draws the fixed set of pictures of the game offscreen, at 540 x 960 and 1080 x 1920, in the
# dark and the light look, and writes them to a folder with stable names (SIZE-LOOK-SCREEN.png,
# e.g. 540x960-dark-menu.png), with the list of what was written in pictures.txt:
#   scripts/pictures.sh [FOLDER]    (default: pictures/ under the build folder)
# Screens: splash, menu, code (the track code dialog), run-5s, run-60s, jump, crash, continue, mission, results, settings,
# balls, balls-short (a ball the balance cannot pay for), signin, leaderboard, share, rate, video.
# The pictures come from the picture test (tests/pictures), which also checks each of them.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/pictures}"
mkdir -p "$out"
out="$(realpath "$out")"
cmake --build build --target pictures_tests -j 4 >/dev/null
rm -f "$out"/*x*-dark-*.png "$out"/*x*-light-*.png "$out/pictures.txt"
# A failed check still leaves its pictures to be looked at; the script then fails.
status=0
WOPPLE_PICTURES="$out" WOPPLE_CONTENT="$PWD/content" build/tests/pictures/pictures_tests --gtest_brief=1 || status=$?
(cd "$out" && ls -1 -- *x*-dark-*.png *x*-light-*.png 2>/dev/null || true) > "$out/pictures.txt"
echo "$(wc -l < "$out/pictures.txt") pictures in $out (listed in $out/pictures.txt):"
cat "$out/pictures.txt"
exit "$status"
