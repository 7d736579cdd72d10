#!/usr/bin/env bash
# Memory soak of the drawn game: the autopilot plays in a window for MINUTES minutes while its
# resident memory is sampled every few seconds; each minute prints the median and the largest
# sample of that minute (a panel's entry motion holds its textures for a moment, the median
# sees past that), the open file descriptors and the open font files, and the runs played.
#
# The verdict is on the minutes after the game has settled: its first minutes meet each panel,
# picture and sound for the first time (the splash, the first continue dialog and results, the
# atlas pages they fill, the SVG libraries when a picture is not on disk yet), a one-time step
# of some 15 % over the first minute that is not growth. Past SOAK_SETTLE_MINUTES (default 5) a
# straight line is fitted to the minutes' medians; the growth is the line's rise over those
# minutes as a share of their mean, and the script exits 1 when it is above SOAK_LIMIT_PERCENT
# (default 5). A leak rises minute after minute and shows there; the medians stepping up and
# down by a few MB as pages are made and freed do not. The growth over the first minute is
# printed too.
#
#   bench/soak.sh MINUTES [game options...]        e.g. DISPLAY=:1 bench/soak.sh 30
#
# Needs a display (a desktop, or Xvfb: `Xvfb :1 -screen 0 1200x2600x24 &`). Environment:
#   WOPPLE              the game (default build/src/app/wopple)
#   SOAK_SAMPLE         seconds between samples (default 5)
#   SOAK_LIMIT_PERCENT  the growth allowed (default 5)
#   SOAK_SETTLE_MINUTES the first minutes left out of the verdict (default 5; fewer when the
#                       soak is short, so at least three minutes are judged)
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
every=${SOAK_SAMPLE:-5}
limit=${SOAK_LIMIT_PERCENT:-5}
settle=${SOAK_SETTLE_MINUTES:-5}
if ! [[ $settle =~ ^[0-9]+$ ]]; then
  echo "soak: SOAK_SETTLE_MINUTES must be a whole number of minutes, not '$settle'" >&2
  exit 2
fi
# At least three minutes judged; a soak of three minutes or less judges them all.
if ((minutes - settle < 3)); then settle=$((minutes > 3 ? minutes - 3 : 0)); fi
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

alive() {
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "soak: the game stopped; its log's end:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}

printf "%6s %6s %10s %10s %5s %6s\n" minute runs median_kb max_kb fds fonts
medians=()
start=$SECONDS
for ((minute = 1; minute <= minutes; minute++)); do
  samples=()
  while ((SECONDS - start < minute * 60)); do
    sleep "$every"
    alive
    samples+=("$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")")
  done
  read -r median most < <(printf "%s\n" "${samples[@]}" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)], v[NR]}')
  fds=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 | wc -l)
  fonts=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 -lname '*.tt[fc]' | wc -l)
  runs=$(grep -c "the run ended" "$log" || true)
  printf "%6d %6d %10d %10d %5d %6d\n" "$minute" "$runs" "$median" "$most" "$fds" "$fonts"
  medians+=("$median")
done
printf "%s\n" "${medians[@]}" | awk -v limit="$limit" -v settle="$settle" '
  NR == 1 {first = $1}
  {last = $1}
  NR > settle {n++; sx += NR; sy += $1; sxx += NR * NR; sxy += NR * $1; if (n == 1) from = NR}
  END {
    mean = sy / n
    slope = n > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0
    rise = slope * (n - 1) * 100 / mean
    printf "memory (median of each minute): first minute %d kB, last %d kB (%+.2f %% over the first)\n", first, last, (last - first) * 100 / first
    printf "settled, minutes %d to %d: mean %d kB; fitted line rises %+.2f %% over them; limit %s %%\n", from, NR, mean, rise, limit
    exit rise > limit
  }' || { echo "soak: memory grew more than $limit % over the settled minutes" >&2; exit 1; }
