#!/usr/bin/env bash
# The save's write-ahead log stays under its limit however long the game runs: one headless run of FRAMES
# frames (60 a second of game time) in which the autopilot plays run after run, the size of prefs.sqlite-wal
# sampled all along.
#   log_bound.sh WENDELKIN ASSETS FRAMES [LIMIT_BYTES=4194304]
# Prints the largest size seen and exits 1 when it passed the limit or the run failed.
set -uo pipefail
bin=$1 assets=$2 frames=$3 limit=${4:-4194304}
data=$(mktemp -d "${TMPDIR:-/tmp}/wendelkin-log-XXXXXX")
trap 'rm -rf "$data"' EXIT
"$bin" --headless --frames "$frames" --scene MainScene --autopilot average --seed 3 --data-dir "$data" --assets "$assets" >"$data/run.log" 2>&1 &
pid=$!
largest=0 samples=0
while kill -0 "$pid" 2>/dev/null; do
  size=$(stat -c %s "$data/prefs.sqlite-wal" 2>/dev/null || echo 0)
  [ "$size" -gt "$largest" ] && largest=$size
  samples=$((samples + 1))
  sleep 0.02
done
wait "$pid"
code=$?
echo "log-bound: $frames frames, exit $code; largest log $largest bytes in $samples samples (limit $limit)"
if [ "$code" -ne 0 ]; then
  tail -5 "$data/run.log" >&2
  exit 1
fi
[ "$largest" -le "$limit" ]
