#!/usr/bin/env bash
# Builds the libFuzzer programs (preset "fuzz": clang with the address and undefined
# sanitizers) and runs each on its seed corpus in fuzz/corpus, which it only reads.
#   scripts/fuzz.sh                      five seconds each (what CI runs)
#   FUZZ_SECONDS=600 scripts/fuzz.sh     ten minutes each
#   FUZZ_RUNS=10000000 scripts/fuzz.sh   ten million inputs each
#   scripts/fuzz.sh legacy script        only these targets
# A crash stops the script and leaves the input that caused it in fuzz-findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(legacy save_store content rich_text script)
limit=(-max_total_time="${FUZZ_SECONDS:-5}")
[ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p fuzz-findings
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  log="$work/$target.log"
  if ! "build/fuzz/fuzz/${target}_fuzz" "${limit[@]}" -print_final_stats=1 \
      -artifact_prefix="fuzz-findings/${target}-" "$work/$target" "fuzz/corpus/$target" \
      >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $target failed; the input is in fuzz-findings/"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $target clean after $runs inputs"
done
rmdir fuzz-findings 2>/dev/null || true
