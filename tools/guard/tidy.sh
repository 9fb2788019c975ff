#!/usr/bin/env bash
# Runs .clang-tidy's checks over the game's sources with a build's compile commands.
#   tidy.sh BUILD_DIR    (the build must have CMAKE_EXPORT_COMPILE_COMMANDS on; the presets do)
set -euo pipefail
build="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
[ -f "$build/compile_commands.json" ] || { echo "tidy: no $build/compile_commands.json" >&2; exit 2; }
runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
[ -n "$runner" ] || { echo "tidy: run-clang-tidy not found (package clang-tidy)" >&2; exit 2; }
"$runner" -quiet -extra-arg=-Wno-unknown-warning-option -p "$build" -j "$(nproc)" "$root/src/" 2>/dev/null | grep -E "(warning|error):" && exit 1
exit 0
