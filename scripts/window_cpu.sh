#!/usr/bin/env bash
# CPU per frame drawn by the window's main thread, CPU of the whole process, and peak
# memory, while the game runs at its own frame rate. Needs a display (Xvfb is fine):
#   DISPLAY=:99 scripts/window_cpu.sh build/release/delve [SCRIPT] [SECONDS]
# SCRIPT is a --script file run first (for example one that opens a panel); the figures
# are taken over SECONDS (5 by default) once it has had two seconds to play. The frames
# are those the game says it drew (it answers SIGUSR1 with a count and its main thread's
# CPU time), not the frame rate it asks for.
set -euo pipefail
bin=${1:?usage: window_cpu.sh DELVE [SCRIPT] [SECONDS]}
script=${2:-}
seconds=${3:-5}
data=$(mktemp -d)
log="$data/stderr.log"
args=(--scene main --data-dir "$data/user")
[[ -n "$script" ]] && args+=(--script "$script")
"$bin" "${args[@]}" >/dev/null 2>"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 2
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "$1"; }
# The Nth "frames drawn" line of the log, waiting up to two seconds for the game to answer.
tally() {
    local line
    for _ in $(seq 40); do
        line=$(grep -F 'frames drawn in' "$log" | sed -n "${1}p")
        if [[ -n "$line" ]]; then
            echo "$line"
            return
        fi
        sleep 0.05
    done
    echo "window_cpu.sh: the game did not report its frames" >&2
    exit 1
}
kill -USR1 "$pid"
all0=$(ticks "/proc/$pid/stat")
first=$(tally 1)
sleep "$seconds"
kill -USR1 "$pid"
all1=$(ticks "/proc/$pid/stat")
second=$(tally 2)
threads=$(ls "/proc/$pid/task" | wc -l)
hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
hz=$(getconf CLK_TCK)
# "[FrontEnd] N frames drawn in S s; the main thread spent C ms of CPU"
read -r f0 s0 c0 < <(echo "$first" | awk '{ print $2, $6, $12 }')
read -r f1 s1 c1 < <(echo "$second" | awk '{ print $2, $6, $12 }')
awk -v f="$((f1 - f0))" -v s0="$s0" -v s1="$s1" -v c0="$c0" -v c1="$c1" \
    -v a=$((all1 - all0)) -v wall="$seconds" -v hz="$hz" -v t="$threads" -v hwm="$hwm" 'BEGIN {
    printf "main thread: %.3f ms CPU per frame drawn (%d frames in %.2f s, %.2f fps)\n",
        (c1 - c0) / f, f, s1 - s0, f / (s1 - s0)
    printf "process:     %.1f %% of a core in %d threads\n", a / hz / wall * 100, t
    printf "peak memory: %.0f MB\n", hwm / 1024
}'
