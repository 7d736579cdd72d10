#!/usr/bin/env bash
# Frame figures of the game side by side with the floor of what this machine draws: a seeded
# autopilot run, and the trivial lit scene `Floor` (a full-screen wall and a cube) drawn by the same
# program, each in a window and offscreen, at 540x960 and 1080x1920, pinned to two cores.
#   scripts/bench-frames.sh [--seconds S] [--cores A,B] [--repeat N] [--seed N] [--binary FILE] [--display N]
# Prints per configuration: frames a second, frame p50/p95/p99 and the longest frame (ms), draw
# calls and texture uploads per frame, peak memory (VmHWM, MiB), and the run's frame rate as a
# share of the floor's. With --repeat N each figure is the run with the median frame rate of N, the
# floor and the run take turns, and the share is the median of each run's over the floor's before it.
# A window needs a display: without DISPLAY, Xvfb is started for the bench on display N (--display)
# or else on the first free one from :90.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=20
cores=0,1
repeat=1
seed=5
binary=build/src/app/wopple
display=
usage() { sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="${2:?}"; shift 2 ;;
    --cores) cores="${2:?}"; shift 2 ;;
    --repeat) repeat="${2:?}"; shift 2 ;;
    --seed) seed="${2:?}"; shift 2 ;;
    --binary) binary="${2:?}"; shift 2 ;;
    --display) display="${2:?}"; shift 2 ;;
    -h|--help) usage ;;
    *) echo "bench-frames: unknown option $1" >&2; usage ;;
  esac
done
[ -x "$binary" ] || { echo "bench-frames: no game at $binary (build it first: cmake --build build)" >&2; exit 1; }
command -v taskset >/dev/null || { echo "bench-frames: taskset is missing (util-linux)" >&2; exit 1; }
ncores=$(tr ',' '\n' <<<"$cores" | wc -l)

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "bench-frames: no DISPLAY and no Xvfb to make one" >&2; exit 1; }
  for n in ${display:-$(seq 90 199)}; do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1200x2600x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    export DISPLAY=":$n"
    break
  done
  [ -n "$xvfb_pid" ] || { echo "bench-frames: no free display for Xvfb${display:+ (:$display is taken)}" >&2; exit 1; }
fi

# One run: mode (window|offscreen), size, scene (run|floor), report file.
play() {
  local mode=$1 size=$2 scene=$3 report=$4 data
  data=$(mktemp -d "$work/data.XXXXXX")
  local args=(--window "$size" --seconds "$seconds" --data-dir "$data" --report "$report")
  # A window is held to the display's rate unless asked for more; offscreen frames are unpaced.
  if [ "$mode" = offscreen ]; then args+=(--offscreen); else args+=(--fps 1000); fi
  if [ "$scene" = run ]; then args+=(--seed "$seed" --autoplay); else args+=(--scene Floor); fi
  SDL_AUDIODRIVER=dummy LP_NUM_THREADS="$ncores" taskset -c "$cores" "$binary" "${args[@]}" 2>"$report.log" ||
    { echo "bench-frames: $mode $size $scene failed:" >&2; tail -5 "$report.log" >&2; exit 1; }
}

for size in 540x960 1080x1920; do
  for mode in offscreen window; do
    # The floor and the run take turns, so each run has a floor drawn just before it: the machine's
    # own speed drifts over minutes, and the ratio is taken pair by pair.
    for i in $(seq "$repeat"); do
      for scene in floor run; do
        echo "bench-frames: $mode $size $scene ($i of $repeat)" >&2
        play "$mode" "$size" "$scene" "$work/$size-$mode-$scene-$i.json"
      done
    done
  done
done

python3 - "$work" "$repeat" "$seconds" "$cores" <<'EOF'
import json, pathlib, statistics, sys
work, repeat, seconds, cores = pathlib.Path(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4]

def median_run(size, mode, scene):
    runs = [json.loads((work / f"{size}-{mode}-{scene}-{i}.json").read_text()) for i in range(1, repeat + 1)]
    runs.sort(key=lambda r: r["frames_per_second"])
    return runs[len(runs) // 2]

print(f"{seconds} s of game time a run, cores {cores}, median of {repeat} by frame rate")
head = ("configuration", "fps", "p50 ms", "p95 ms", "p99 ms", "max ms", "draws/f", "uploads/f", "peak MiB", "run/floor")
print("| " + " | ".join(head) + " |")
print("|" + "---|" * len(head))
for size in ("540x960", "1080x1920"):
    for mode in ("offscreen", "window"):
        def fps(scene, i):
            return json.loads((work / f"{size}-{mode}-{scene}-{i}.json").read_text())["frames_per_second"]
        # The median of each run's rate over the floor's drawn just before it.
        ratio = statistics.median(fps("run", i) / fps("floor", i) if fps("floor", i) else 0 for i in range(1, repeat + 1))
        for scene in ("floor", "run"):
            r = median_run(size, mode, scene)
            cells = (f"{mode} {size} {scene}", f'{r["frames_per_second"]:.1f}', f'{r["frame_ms_p50"]:.2f}',
                     f'{r["frame_ms_p95"]:.2f}', f'{r["frame_ms_p99"]:.2f}', f'{r["frame_ms_max"]:.1f}',
                     f'{r["draw_calls_per_frame"]:.1f}', f'{r["texture_uploads_per_frame"]:.3f}',
                     f'{r["peak_rss_kb"] / 1024:.0f}', f"{ratio:.2f}" if scene == "run" else "")
            print("| " + " | ".join(cells) + " |")
EOF
