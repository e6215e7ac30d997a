#!/usr/bin/env bash
# Builds everything and runs every check: formatting, the debug test suite,
# the content checker, the sanitizer build with a headless game run, a short run of
# every fuzz target, clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

echo "== clang-format"
mapfile -t sources < <(git ls-files '*.cpp' '*.hpp')
clang-format --dry-run -Werror "${sources[@]}"

echo "== content tools"
python3 -m unittest discover -q -s tools/art -p 'test_*.py'
python3 tools/art/generate.py --check

echo "== debug build and tests"
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug

echo "== sanitizer build, tests and a headless game"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
# Scratch space of this run alone: several checkouts may run the checks at once.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
sandir="$scratch/data"
build/sanitize/delve --headless --seconds 600 --seed 7 --data-dir "$sandir" --report >/dev/null

echo "== fuzz targets, a few seconds each"
scripts/fuzz.sh

echo "== clang-tidy"
mapfile -t tidy_sources < <(git ls-files 'src/*.cpp' 'tools/*.cpp')
run-clang-tidy -quiet -p build/debug -j "$(nproc)" "${tidy_sources[@]}" >"$scratch/tidy.log" 2>&1 || {
  grep -E "error:|warning:" "$scratch/tidy.log" | sort -u | head -50
  echo "clang-tidy found problems"
  exit 1
}
echo "all checks passed"
