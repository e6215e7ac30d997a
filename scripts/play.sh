#!/usr/bin/env bash
# Builds the release game and starts it. Extra arguments go to the game,
# for example: scripts/play.sh --headless --seconds 60 --report
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target delve
exec build/release/delve "$@"
