#!/usr/bin/env bash
# Memory soak of the drawn game: the autopilot plays in a window for MINUTES minutes while its
# resident memory, open file descriptors and open font files are sampled once a minute.
# Prints one line per sample and, at the end, the growth of the last sample over the first
# minute's; exits 1 when it is above SOAK_LIMIT_PERCENT (default 5).
#
#   bench/soak.sh MINUTES [game options...]        e.g. DISPLAY=:1 bench/soak.sh 30
#
# Needs a display (a desktop, or Xvfb: `Xvfb :1 -screen 0 1200x2600x24 &`). Environment:
#   WOPPLE              the game (default build/src/app/wopple)
#   SOAK_INTERVAL       seconds between samples (default 60)
#   SOAK_LIMIT_PERCENT  the growth allowed (default 5)
#   SOAK_STEER_SECONDS  how long the autopilot steers each run (default 20: many runs)
#   SOAK_LOG            where the game's log goes (default: a temporary file, removed)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
  echo "usage: bench/soak.sh MINUTES [game options...]" >&2
  exit 2
fi
minutes=$1
shift
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "soak: no display (set DISPLAY, for example to an Xvfb server)" >&2
  exit 2
fi
game=${WOPPLE:-build/src/app/wopple}
interval=${SOAK_INTERVAL:-60}
limit=${SOAK_LIMIT_PERCENT:-5}
steer=${SOAK_STEER_SECONDS:-20}

data=$(mktemp -d)
log=${SOAK_LOG:-$data/game.log}
pid=
finish() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$data"
}
trap finish EXIT

"$game" --autoplay --autoplay-steer-seconds "$steer" --data-dir "$data" "$@" >"$log" 2>&1 &
pid=$!

# One sample: resident memory (kB), descriptors, open font files, runs ended so far.
sample() {
  local rss fds fonts runs
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  fds=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 | wc -l)
  fonts=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 -lname '*.tt[fc]' | wc -l)
  runs=$(grep -c "the run ended" "$log" || true)
  echo "$rss $fds $fonts $runs"
}

printf "%7s %6s %10s %5s %6s\n" minute runs rss_kb fds fonts
first=
last=
for ((i = 1; i * interval <= minutes * 60; i++)); do
  sleep "$interval"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "soak: the game stopped after $(((i - 1) * interval)) s; its log's end:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
  read -r rss fds fonts runs < <(sample)
  printf "%7.1f %6d %10d %5d %6d\n" "$(awk -v s=$((i * interval)) 'BEGIN {print s / 60}')" "$runs" "$rss" "$fds" "$fonts"
  [ -z "$first" ] && first=$rss
  last=$rss
done
if [ -z "$first" ]; then
  echo "soak: no sample was taken (MINUTES * 60 is shorter than SOAK_INTERVAL)" >&2
  exit 2
fi
growth=$(awk -v a="$first" -v b="$last" 'BEGIN {printf "%.2f", (b - a) * 100 / a}')
printf "memory: first sample %d kB, last %d kB, growth %s %% (limit %s %%)\n" "$first" "$last" "$growth" "$limit"
if awk -v g="$growth" -v l="$limit" 'BEGIN {exit !(g > l)}'; then
  echo "soak: memory grew more than $limit %" >&2
  exit 1
fi
