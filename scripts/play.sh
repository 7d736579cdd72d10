#!/usr/bin/env bash
# Installs what the game needs (when run as root), builds it and plays it in a window.
# Any options are passed to the game: scripts/play.sh --window 720x1280
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -eq 0 ]; then scripts/install-deps.sh; fi
scripts/build.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --offscreen "* ]] && [[ " $* " != *" --headless "* ]]; then
  echo "play: no display found; to play, run this from a desktop." >&2
  echo "      Without one: scripts/play.sh --offscreen --screenshot shot.png" >&2
  exit 1
fi
exec build/src/app/wopple "$@"
