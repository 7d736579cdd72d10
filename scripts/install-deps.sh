#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the game need.
# Safe to run again, and by any user: it only asks for root (itself, or sudo) when something is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libepoxy-dev libglm-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libbullet-dev
  librsvg2-dev libcairo2-dev libfontconfig-dev
  libstb-dev libpng-dev
  zlib1g-dev libzstd-dev
  libsqlite3-dev sqlite3
  libmd-dev
  nlohmann-json3-dev
  libtweeny-dev
  libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the body face (small text) and the display face (titles, scores, buttons), found through fontconfig
  fonts-dejavu-core fonts-league-spartan
  xvfb xauth
  # the installed game and its .deb: the icon's PNG sizes (rsvg-convert), cpack's dependency list
  # (file), and the checks .ci/run makes on what it installs and packages
  librsvg2-bin file desktop-file-utils appstream lintian man-db
  # scripts/fuzz.sh: clang and its runtimes (libFuzzer and the sanitizers are in libclang-rt-14-dev)
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi
# Installing needs root: a user goes through sudo when there is one (a fresh Debian has none).
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then
    echo "install-deps: ${#missing[@]} packages are missing; installing them through sudo" >&2
    exec sudo "$0"
  fi
  echo "install-deps: installing packages needs root: run $0 as root," >&2
  echo "or install these yourself: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: installed ${#missing[@]} packages"
