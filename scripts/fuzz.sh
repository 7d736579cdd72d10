#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UBSan) in build-fuzz/ and runs each for
# SECONDS (default 60): fuzz_content reads every input as each kind of JSON content file,
# fuzz_store opens every input as the progress store, fuzz_replay reads every input as a replay
# file and as a replay's unpacked data. Usage: scripts/fuzz.sh [SECONDS]
# Seeds: the shipped content's JSON files, and the store and the replays the game wrote in a short
# autopilot run (a replay also unpacked).
# A crash is saved as build-fuzz/fuzz-crashes/<target>-crash-*; replay it with
#   build-fuzz/fuzz/fuzz_<target> FILE
# then make it a case in the unit tests. Exits 1 if any target found a fault.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS]   (a whole number of seconds per target)" >&2
  exit 2
fi
jobs=${WOPPLE_JOBS:-$(nproc 2>/dev/null || echo 2)}
dir=build-fuzz
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DWOPPLE_FUZZ=ON -DWOPPLE_TESTS=OFF -DWOPPLE_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"

seeds=$dir/fuzz-seeds
rm -rf "$seeds"
mkdir -p "$seeds/content" "$seeds/store" "$seeds/replay" "$dir/fuzz-crashes"
find content -name '*.json' | while read -r f; do cp "$f" "$seeds/content/$(echo "${f#content/}" | tr / _)"; done
"$dir/src/app/wopple" --headless --autoplay --autoplay-steer-seconds 5 --seed 1 --seconds 30 --data-dir "$seeds/store-run" 2>/dev/null
cp "$seeds/store-run/prefs.sqlite3" "$seeds/store/played.sqlite3"
for f in "$seeds/store-run"/*.replay; do
  cp "$f" "$seeds/replay/$(basename "$f")"
  python3 -c 'import sys, zlib; sys.stdout.buffer.write(zlib.decompress(open(sys.argv[1], "rb").read()[22:]))' "$f" \
    >"$seeds/replay/$(basename "$f" .replay).data"
done
: >"$seeds/store/empty"

# The targets write their files many times a second: on a memory file system when there is one.
scratch=$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/wopple-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=0
for target in content store replay; do
  corpus=$dir/fuzz-corpus/$target
  mkdir -p "$corpus"
  log=$dir/fuzz-$target.log
  echo "fuzz_$target: $seconds s"
  if TMPDIR=$scratch "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$dir/fuzz-crashes/$target-" "$corpus" "$seeds/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "fuzz_$target: $runs executions ($rate a second), no fault"
  else
    failed=1
    echo "fuzz_$target: FAULT (see $log):" >&2
    grep -E "ERROR|SUMMARY|Test unit written" "$log" >&2 || tail -20 "$log" >&2
  fi
done
exit $failed
