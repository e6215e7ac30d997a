#!/usr/bin/env bash
# Builds the libFuzzer programs (preset "fuzz": clang with the address and undefined
# sanitizers) and runs each on its seed corpus in fuzz/corpus, which it only reads.
#   scripts/fuzz.sh                      five seconds each (what CI runs)
#   FUZZ_SECONDS=600 scripts/fuzz.sh     ten minutes each
#   FUZZ_RUNS=10000000 scripts/fuzz.sh   ten million inputs each
#   scripts/fuzz.sh legacy script        only these targets
# Targets run side by side, one per processor. A crash fails the script and leaves the input
# that caused it in fuzz-findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(legacy save_store content rich_text script)
limit=(-max_total_time="${FUZZ_SECONDS:-5}")
[ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/%/_fuzz}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p fuzz-findings
# One target per processor at a time: each libFuzzer program runs on one thread.
parallel=$(nproc)
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  mkdir -p "$work/$target"
  (
    status=0
    "build/fuzz/fuzz/${target}_fuzz" "${limit[@]}" -print_final_stats=1 \
      -artifact_prefix="fuzz-findings/${target}-" "$work/$target" "fuzz/corpus/$target" \
      >"$work/$target.log" 2>&1 || status=$?
    echo "$status" >"$work/$target.status"
  ) &
done
wait
failed=0
for target in "${targets[@]}"; do
  log="$work/$target.log"
  if [ "$(cat "$work/$target.status")" != 0 ]; then
    tail -n 40 "$log"
    echo "fuzz: $target failed; the input is in fuzz-findings/"
    failed=1
    continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $target clean after $runs inputs"
done
[ "$failed" = 0 ] || exit 1
rmdir fuzz-findings 2>/dev/null || true
