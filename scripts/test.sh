#!/usr/bin/env bash
# Builds everything and runs every check: formatting, the content tools, the whole
# build (tests and benchmarks) with address and undefined-behaviour sanitizers and
# warnings as errors, every test under the sanitizers, a headless game, a short run of
# every fuzz target, clang-tidy.
#
# Compiles go through ccache and clang-tidy remembers the sources it found clean, both in
# the machine's cache folder, so a run after a small change redoes little.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

cache_home="${XDG_CACHE_HOME:-$HOME/.cache}"
export CCACHE_DIR="${CCACHE_DIR:-$cache_home/ccache}"
export DELVE_TIDY_CACHE="${DELVE_TIDY_CACHE:-$cache_home/delve-tidy}"
# Hits across checkouts in other folders (a CI clone is a new folder every time).
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
# The sanitizer build uses precompiled headers; ccache caches their users only with these.
export CCACHE_SLOPPINESS=pch_defines,time_macros
export CMAKE_CXX_COMPILER_LAUNCHER=ccache

# Each stage's wall and processor time (its commands' user and system time) is printed as
# the next one starts, to see where a slow run went.
stage_name=""
stage_start=$SECONDS
stage_cpu=0
# Scratch space of this run alone: several checkouts may run the checks at once.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
times_file="$scratch/times"
# Processor seconds the finished commands of this script took so far, into cpu_now (the
# builtin `times` must run in this shell, not in a subshell, to count them).
cpu_now=0
read_cpu() {
  times >"$times_file"
  cpu_now=$(awk 'NR == 2 { for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); n += t[1] * 60 + t[2] } }
                 END { printf "%d", n }' "$times_file")
}
stage() {
  read_cpu
  [ -n "$stage_name" ] &&
    echo "-- $stage_name: $((SECONDS - stage_start)) s, $((cpu_now - stage_cpu)) s of CPU"
  stage_name="$1"
  stage_start=$SECONDS
  stage_cpu=$cpu_now
  [ -n "$1" ] && echo "== $1"
  return 0
}

stage "clang-format"
mapfile -t sources < <(git ls-files '*.cpp' '*.hpp')
clang-format --dry-run -Werror "${sources[@]}"

stage "content tools"
python3 -m unittest discover -q -s tools/art -p 'test_*.py'
python3 tools/art/generate.py --check
python3 tools/content/art_index.py --check

# The tests run once, in the sanitizer build: the same tests a plain build would run, with
# memory and undefined-behaviour checks on top (the code has no assert for NDEBUG to hide).
# That build optimises at -O1 with line tables only, as the sanitizers advise: it compiles
# in about 60% of the time of -O2 -g and its reports still name file and line. Each target's
# sources compile in batches (cmake/Unity.cmake, scripts/build_batched.sh).
stage "sanitizer build (warnings as errors)"
scripts/build_batched.sh sanitize
stage "tests under the sanitizers"
ctest --preset sanitize -j "$(nproc)"
sandir="$scratch/data"
stage "headless game under the sanitizers"
build/sanitize/delve --headless --seconds 600 --seed 7 --data-dir "$sandir" --report >/dev/null

stage "fuzz targets, a few seconds each"
scripts/fuzz.sh

stage "clang-tidy"
# The debug configuration's compile database: plain g++ flags, no sanitizers.
cmake --preset debug >/dev/null
mapfile -t tidy_sources < <(git ls-files 'src/*.cpp' 'tools/*.cpp')
python3 scripts/tidy_cached.py build/debug "${tidy_sources[@]}"
stage ""
echo "all checks passed in $SECONDS s"
