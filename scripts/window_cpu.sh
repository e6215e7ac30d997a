#!/usr/bin/env bash
# CPU per frame of the window's main thread and of the whole process, and peak memory,
# while the game runs at its own frame rate. Needs a display (Xvfb is fine):
#   DISPLAY=:99 scripts/window_cpu.sh build/release/delve [SCRIPT] [SECONDS]
# SCRIPT is a --script file run first (for example one that opens a panel); the figures
# are taken over SECONDS (5 by default) once it has had two seconds to play.
set -euo pipefail
bin=${1:?usage: window_cpu.sh DELVE [SCRIPT] [SECONDS]}
script=${2:-}
seconds=${3:-5}
data=$(mktemp -d)
args=(--scene main --data-dir "$data")
[[ -n "$script" ]] && args+=(--script "$script")
"$bin" "${args[@]}" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 2
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "$1"; }
main0=$(ticks "/proc/$pid/task/$pid/stat")
all0=$(ticks "/proc/$pid/stat")
sleep "$seconds"
main1=$(ticks "/proc/$pid/task/$pid/stat")
all1=$(ticks "/proc/$pid/stat")
threads=$(ls "/proc/$pid/task" | wc -l)
hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
hz=$(getconf CLK_TCK)
awk -v m=$((main1 - main0)) -v a=$((all1 - all0)) -v s="$seconds" -v hz="$hz" \
    -v t="$threads" -v hwm="$hwm" 'BEGIN {
    frames = s * 30
    printf "main thread: %.2f ms CPU per frame (at 30 fps)\n", m / hz * 1000 / frames
    printf "process:     %.1f %% of a core in %d threads\n", a / hz / s * 100, t
    printf "peak memory: %.0f MB\n", hwm / 1024
}'
