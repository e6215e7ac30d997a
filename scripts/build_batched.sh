#!/usr/bin/env bash
# Builds a preset whose targets compile their sources in batches (cmake/Unity.cmake):
#   scripts/build_batched.sh PRESET [TARGET...]
# A batch can fail for being one: two of its sources define the same name at file scope.
# The sources of a batch that fails are compiled again one by one (DELVE_UNITY_SKIP), which
# tells such a clash from a fault in a source: a clash costs time and a note, a fault fails
# the build as it would without batches.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift
build=(cmake --build --preset "$preset")
[ $# -gt 0 ] && build+=(--target "$@")

log=$(mktemp)
trap 'rm -f "$log"' EXIT
skip=""
cmake --preset "$preset" -DDELVE_UNITY_SKIP= >/dev/null
until "${build[@]}" >"$log" 2>&1; do
  new=""
  for batch in $(sed -n 's|^FAILED: .*/unity/\([^/]*/batch[0-9]*\)\.cpp\.o.*|\1|p' "$log" | sort -u); do
    [[ ";$skip;" == *";$batch;"* ]] || new="$new;$batch"
  done
  if [ -z "$new" ]; then
    # The progress lines say nothing about the fault.
    grep -v '^\[[0-9]*/[0-9]*\] ' "$log" >&2
    exit 1
  fi
  echo "-- ${new#;} failed to compile; compiling its sources one by one"
  skip="${skip}${new}"
  skip="${skip#;}"
  cmake --preset "$preset" "-DDELVE_UNITY_SKIP=$skip" >/dev/null
done
if [ -n "$skip" ]; then
  echo "-- $skip compiled one by one but not as batches: two of the sources define the" \
    "same name at file scope; rename one"
fi
