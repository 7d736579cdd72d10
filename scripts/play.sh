#!/usr/bin/env bash
# Installs what is missing (as root, or through sudo), builds the game alone (not the tests and
# benchmarks) and plays it in a window. Any options go to the game: scripts/play.sh --window 720x1280
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --game
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --offscreen "* ]] && [[ " $* " != *" --headless "* ]]; then
  echo "play: no display found; playing a one-minute autopilot demo offscreen instead (results panel saved to build/demo-results.png)." >&2
  demo_data=$(mktemp -d)
  trap 'rm -rf "$demo_data"' EXIT
  build/src/app/wopple --offscreen --autoplay --autoplay-steer-seconds 40 --seconds 60 --data-dir "$demo_data" \
    --results-screenshot build/demo-results.png --report - 2>build/demo.log || { cat build/demo.log >&2; exit 1; }
  exit 0
fi
exec build/src/app/wopple "$@"
