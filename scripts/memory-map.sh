#!/usr/bin/env bash
# Where a program's memory goes: runs it, reads /proc/PID/smaps every 50 ms and prints, for the
# moment its resident size was largest, the resident (Rss) and proportional (Pss) kilobytes by
# kind of mapping, with the kernel's own peak (VmHWM) at the end.
#   scripts/memory-map.sh build/src/app/wopple --headless --autoplay --seed 5 --seconds 20
#   scripts/memory-map.sh --pin 2,3 build/src/app/wopple --offscreen --autoplay --seconds 20
# The floor (SDL, GL and a cube, nothing of the game): build/bench/floor/wopple_floor [--offscreen].
set -euo pipefail
pin=""
if [ "${1:-}" = "--pin" ]; then pin=$2; shift 2; fi
if [ $# -eq 0 ]; then sed -n '2,7p' "$0" >&2; exit 2; fi
if [ -n "$pin" ]; then set -- taskset -c "$pin" "$@"; fi
"$@" >/dev/null 2>&1 &
pid=$!
exec python3 - "$pid" <<'PY'
import os, re, sys, time

pid = int(sys.argv[1])

def kind(name):
    if name == "[heap]": return "heap (brk: malloc's main arena)"
    if name == "": return "anonymous (big mallocs, other arenas, GL buffers)"
    if name == "[stack]": return "stack"
    if name.startswith("["): return "kernel ([vdso], [vvar])"
    base = os.path.basename(name)
    if "libLLVM" in base: return "LLVM (Mesa's shader compiler)"
    if "_dri.so" in base or "libgallium" in base or "libglapi" in base or "mesa" in name: return "Mesa driver"
    if base.startswith(("libGL", "libEGL", "libGLX", "libGLdispatch", "libepoxy", "libgbm", "libdrm")): return "GL loaders"
    if base.startswith(("librsvg", "libcairo", "libpixman", "libpango", "libharfbuzz", "libgdk", "libglib", "libgio", "libgobject", "libxml2", "libfreetype", "libfontconfig", "libpng", "libjpeg", "libtiff", "libwebp")): return "SVG and font libraries"
    if base.startswith(("libSDL2", "libX", "libxcb", "libasound", "libpulse", "libwayland", "libdbus", "libsystemd")): return "SDL and its window, sound libraries"
    if base.startswith(("libBullet", "libLinearMath")): return "Bullet"
    if base.startswith(("libstdc++", "libc.so", "libm.so", "libgcc", "ld-linux", "libc-", "libpthread")): return "C and C++ runtime"
    if "/fonts/" in name or base.endswith((".ttf", ".otf")): return "font files"
    if base.endswith(".so") or ".so." in base: return "other libraries"
    if base.startswith("memfd:") or name.startswith("/dev/") or name.startswith("/memfd"): return "shared memory"
    if os.access(name, os.X_OK) and not name.endswith((".json", ".png", ".svg", ".wav")): return "the program itself"
    return "other files"

head = re.compile(r"^[0-9a-f]+-[0-9a-f]+ ")
def sample():
    totals = {}
    name = None
    try:
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                if head.match(line):
                    parts = line.split(None, 5)
                    name = kind(parts[5].strip() if len(parts) > 5 else "")
                    totals.setdefault(name, [0, 0])
                elif line.startswith("Rss:"):
                    totals[name][0] += int(line.split()[1])
                elif line.startswith("Pss:"):
                    totals[name][1] += int(line.split()[1])
    except (FileNotFoundError, ProcessLookupError, PermissionError):
        return None
    return totals

def hwm():
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"): return int(line.split()[1])
    except FileNotFoundError:
        return None

best, peak = None, None
while True:
    s = sample()
    h = hwm()
    if s is None or h is None: break
    if not s: break  # a zombie: the process has ended
    peak = h
    if best is None or sum(v[0] for v in s.values()) > sum(v[0] for v in best.values()): best = s
    time.sleep(0.05)
status = os.waitpid(pid, 0)[1]
if best is None:
    sys.exit("memory-map: the program ended before it could be read")
width = max(len(k) for k in best)
print(f"{'mapping kind':<{width}}  {'Rss KiB':>9}  {'Pss KiB':>9}")
for k, (rss, pss) in sorted(best.items(), key=lambda kv: -kv[1][0]):
    if rss: print(f"{k:<{width}}  {rss:>9}  {pss:>9}")
print(f"{'total at the sampled peak':<{width}}  {sum(v[0] for v in best.values()):>9}  {sum(v[1] for v in best.values()):>9}")
print(f"{'VmHWM (kernel peak) KiB':<{width}}  {peak or 0:>9}")
sys.exit(os.waitstatus_to_exitcode(status))
PY
