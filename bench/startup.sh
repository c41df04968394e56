#!/usr/bin/env bash
# Start-up until the editor's desktop layout is interactive, beside the first paint of a
# blank WebKitGTK window served from the same kind of scheme, both painting as the program
# does (the CPU painter and no compositing layers without a GPU). Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-7}"
if [ -z "${VORLA_BENCH_DISPLAY:-}" ]; then
  cmake --build "$build" --target startup_bench >/dev/null
  VORLA_BENCH_DISPLAY=xvfb exec xvfb-run -a -s "-screen 0 1280x900x24" "$0" "$build" "$runs"
fi

bench="$build/startup_bench"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

# One start of a variant: milliseconds from launch to ready, on the launcher's clock.
start_once() {
  HOME="$home" XDG_DATA_HOME="$home/data" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 \
    VORLA_BENCH_LAUNCHED_NS="$(date +%s%N)" "$bench" "$1" 2>/dev/null
}

summary() {
  printf '%s\n' "${@:2}" | sort -n | awk -v mode="$1" '
    { v[NR] = $1 } END { printf "%-7s ready after %7.1f ms (median of %d; min %.1f, max %.1f)\n",
      mode, v[int((NR + 1) / 2)], NR, v[1], v[NR] }'
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "Start-up until ready (blank: first paint; editor: layout interactive), ${runs} runs each, interleaved, on a virtual 1280x900 display:"
blank=() editor=()
# Interleaved, so that a machine whose load changes during the run weighs on both alike.
for _ in $(seq "$runs"); do
  blank+=("$(start_once blank)")
  editor+=("$(start_once editor)")
done
summary blank "${blank[@]}"
summary editor "${editor[@]}"
awk -v e="$(median "${editor[@]}")" -v b="$(median "${blank[@]}")" 'BEGIN { printf "editor / blank (medians): %.2fx\n", e / b }'
