#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the game need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libepoxy-dev libglm-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libbullet-dev
  librsvg2-dev libcairo2-dev libfontconfig-dev
  libstb-dev libpng-dev
  libsqlite3-dev sqlite3
  libssl-dev
  nlohmann-json3-dev
  libtweeny-dev
  libspdlog-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  xvfb xauth
  # scripts/fuzz.sh: clang and its runtimes (libFuzzer and the sanitizers are in libclang-rt-14-dev)
  clang libclang-rt-14-dev
)

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: installing packages needs root; run it as root (sudo $0)," >&2
  echo "or install these yourself: ${packages[*]}" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: installed ${#missing[@]} packages"
