#!/usr/bin/env bash
# Runs one fuzz target for SECONDS on its seed corpus. A libFuzzer build fuzzes, writing what it finds into a
# scratch folder (the seeds stay as they are) and crashing inputs into ARTIFACTS; a plain build replays the seeds.
#   run_fuzz.sh TARGET SECONDS CORPUS ARTIFACTS
set -euo pipefail
target=$1 seconds=$2 corpus=$3 artifacts=$4
help=$("$target" -help=1 2>&1 || true)
if [[ "$help" != *libFuzzer* ]]; then
  exec "$target" "$corpus"
fi
mkdir -p "$artifacts"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wendelkin-fuzz-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
"$target" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$scratch" "$corpus"
