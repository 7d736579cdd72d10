#!/usr/bin/env bash
# The run's difficulty as the autopilot meets it, over SEEDS seeds (default 20), each from a fresh
# progress store, headless.
#
# At a player's pace (--autoplay-reaction 0.25, with its steering wobble) each seed plays MINUTES
# of game time (default 10) and the ended runs are summed up: the length of a run in game seconds
# (median, min, quartiles, max), the second of each seed's first death, and the obstacle that
# ended each run. At reaction 0 each seed plays 600 s and must not die or fall: every segment is
# passable at top speed. Exits 1 when the reaction-0 check fails.
#
#   scripts/bench-difficulty.sh [SEEDS]        e.g. taskset -c 2,3 scripts/bench-difficulty.sh
#
# Environment: WOPPLE (the game, default build/src/app/wopple), JOBS (games at once, default 2),
# MINUTES, REACTION (default 0.25), GAME_OPTIONS (more options for every game, e.g. --content DIR
# to measure another copy of the content).
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=${1:-20}
if ! [[ $seeds =~ ^[0-9]+$ ]] || [ "$seeds" -lt 1 ]; then
  echo "usage: scripts/bench-difficulty.sh [SEEDS]" >&2
  exit 2
fi
game=${WOPPLE:-build/src/app/wopple}
jobs=${JOBS:-2}
minutes=${MINUTES:-10}
reaction=${REACTION:-0.25}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # play REACTION SEED SECONDS OUT
  local data="$work/data-$1-$2"
  "$game" --headless --autoplay --autoplay-reaction "$1" --seed "$2" --seconds "$3" --data-dir "$data" \
    --report "$4" $GAME_OPTIONS >"$4.log" 2>&1
}
export -f play
export game work
export GAME_OPTIONS=${GAME_OPTIONS:-}

seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c "play $reaction {} $((minutes * 60)) $work/human-{}.json"
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c "play 0 {} 600 $work/exact-{}.json"

python3 - "$work" "$seeds" "$reaction" <<'PY'
import json, statistics, sys
work, seeds, reaction = sys.argv[1], int(sys.argv[2]), sys.argv[3]

def spread(values):
    if not values:
        return "none"
    v = sorted(values)
    q = statistics.quantiles(v, n=4, method="inclusive") if len(v) > 1 else [v[0]] * 3
    return f"median {q[1]:.1f}  min {v[0]:.1f}  q1 {q[0]:.1f}  q3 {q[2]:.1f}  max {v[-1]:.1f}  (n {len(v)})"

runs, first, deaths, falls = [], [], {}, 0
for seed in range(1, seeds + 1):
    r = json.load(open(f"{work}/human-{seed}.json"))
    runs += r["run_seconds"]
    falls += r["falls"]
    if r["run_seconds"]:
        first.append(r["run_seconds"][0])
    for cause, n in r["deaths_by_obstacle"].items():
        deaths[cause] = deaths.get(cause, 0) + n
print(f"reaction {reaction} s, {seeds} seeds:")
print(f"  run seconds:   {spread(runs)}")
print(f"  first death:   {spread(first)}")
print(f"  runs under 10 s: {sum(1 for s in runs if s < 10)}, falls off the track: {falls}")
print("  deaths by obstacle:")
for cause, n in sorted(deaths.items(), key=lambda kv: (-kv[1], kv[0])):
    print(f"    {n:4d}  {cause}")
failed = []
for seed in range(1, seeds + 1):
    r = json.load(open(f"{work}/exact-{seed}.json"))
    if r["runs"] or r["falls"]:
        failed.append(f"seed {seed}: {r['run_seconds']} s, {r['deaths_by_obstacle']}, falls {r['falls']}")
print(f"reaction 0, {seeds} seeds, 600 s each: " + ("no death" if not failed else f"{len(failed)} died"))
for f in failed:
    print("  " + f)
sys.exit(1 if failed else 0)
PY
