#!/usr/bin/env bash
# The long form of the reliability suite, run from the repository root:
#   tests/reliability/long_run.sh [KILLS=300] [FUZZ_SECONDS=300] [SOAK_FRAMES=1000000] [LOG_FRAMES=216000]
# Builds the release preset and the clang preset's fuzz targets (build/clang), then: the kill-restart loop,
# the store-fault, tool exit-code and damaged-input tests, the log-size bound over LOG_FRAMES frames (an hour
# of game time at 60 a second), every fuzz target for FUZZ_SECONDS, and the soak.
set -euo pipefail
cd "$(dirname "$0")/../.."
kills=${1:-300} fuzz_seconds=${2:-300} soak_frames=${3:-1000000} log_frames=${4:-216000}
jobs=${JOBS:-4}

cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" >/dev/null
game=build/release/src/wendelkin
assets=build/release/assets

echo "== kill-restart, $kills cycles"
tests/reliability/kill_restart.sh "$game" "$assets" "$kills" "${SEED:-$$}" 3

echo "== store faults, tool exit codes and damaged inputs"
build/release/tests/wendelkin_tests --gtest_filter='StoreFaults.*:ToolExitCodes.*:Damaged*.*' --gtest_brief=1

echo "== log-size bound, $log_frames frames"
tests/reliability/log_bound.sh "$game" "$assets" "$log_frames"

echo "== fuzzing, ${fuzz_seconds}s a target"
cmake --preset clang -DWENDELKIN_FUZZ=ON >/dev/null
targets=(csv_splitter table_loaders script_parser settings_reader cloud_blob)
cmake --build --preset clang -j "$jobs" --target "${targets[@]/#/fuzz_}" >/dev/null
for name in "${targets[@]}"; do
  tests/reliability/run_fuzz.sh "build/clang/tests/reliability/fuzz_$name" "$fuzz_seconds" \
    "tests/reliability/corpus/$name" "build/clang/tests/reliability/fuzz-artifacts/$name" 2>&1 |
    grep -E "^Done|stat::number_of_executed_units|stat::peak_rss_mb|ERROR|SUMMARY" | sed "s/^/$name: /"
done

echo "== soak, $soak_frames frames"
tests/reliability/soak.sh "$game" "$assets" "$soak_frames" tests/play/scripts/five_minutes.script
