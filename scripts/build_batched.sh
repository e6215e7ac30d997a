#!/usr/bin/env bash
# Builds a preset whose targets compile their sources in batches (cmake/Unity.cmake):
#   scripts/build_batched.sh PRESET [TARGET...]
# A batch can fail for being one: two of its sources define the same name at file scope.
# The targets whose batches fail are built again source by source (DELVE_UNITY_SKIP), which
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
  for target in $(sed -n 's|^FAILED: .*/unity/\([^/]*\)/batch[0-9]*\.cpp\.o.*|\1|p' "$log" | sort -u); do
    [[ ";$skip;" == *";$target;"* ]] || new="$new;$target"
  done
  if [ -z "$new" ]; then
    # The progress lines say nothing about the fault.
    grep -v '^\[[0-9]*/[0-9]*\] ' "$log" >&2
    exit 1
  fi
  echo "-- a batch of ${new#;} failed to compile; building that source by source"
  skip="${skip}${new}"
  skip="${skip#;}"
  cmake --preset "$preset" "-DDELVE_UNITY_SKIP=$skip" >/dev/null
done
if [ -n "$skip" ]; then
  echo "-- $skip built source by source, not in batches: two of its sources define the same" \
    "name at file scope; rename one"
fi
