#!/usr/bin/env bash
# A soak: one headless run of FRAMES frames playing SCRIPT (then the hero walks on alone), its resident memory
# sampled four times a second (after the first half second, which is start-up). Prints the samples at every tenth of the run and the first, largest and last figures.
#   soak.sh WENDELKIN ASSETS FRAMES SCRIPT
set -uo pipefail
bin=$1 assets=$2 frames=$3 script=$4
data=$(mktemp -d "${TMPDIR:-/tmp}/wendelkin-soak-XXXXXX")
trap 'rm -rf "$data"' EXIT
start=$(date +%s)
"$bin" --headless --frames "$frames" --script "$script" --data-dir "$data" --assets "$assets" >"$data/run.log" 2>&1 &
pid=$!
samples=()
sleep 0.5
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
  [ -n "$rss" ] && samples+=("$rss")
  sleep 0.25
done
wait "$pid"
code=$?
seconds=$(($(date +%s) - start))
count=${#samples[@]}
if [ "$count" -eq 0 ]; then
  echo "soak: the run ended before any sample (exit $code)"
  exit 1
fi
largest=0
for s in "${samples[@]}"; do [ "$s" -gt "$largest" ] && largest=$s; done
line="soak: $frames frames in ${seconds}s, exit $code; RSS KB by tenths:"
for ((i = 0; i < 10; i++)); do line+=" ${samples[$((i * count / 10))]}"; done
echo "$line"
echo "soak: first ${samples[0]} KB, largest $largest KB, last ${samples[$((count - 1))]} KB"
[ "$code" -eq 0 ]
