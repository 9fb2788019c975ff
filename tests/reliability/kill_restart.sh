#!/usr/bin/env bash
# The kill-at-random-moments loop: a run is killed with SIGKILL at a random moment, then the save must verify
# (integrity and every check record), a value committed before the run must read back unchanged, and the next
# cycle restarts the game on that same save. Odd cycles kill a windowed start (SDL's dummy drivers: boot, the
# store opening, the menu); even cycles kill a headless run in which the autopilot plays far faster than real
# time, so the kill lands among deaths, purchases, level and artifact writes.
#   kill_restart.sh WENDELKIN ASSETS CYCLES [SEED] [MAX_SECONDS]
# Prints "kill-restart: N passed, M failed" and exits 1 when any cycle failed.
set -uo pipefail
bin=$1 assets=$2 cycles=$3 seed=${4:-$$} max_seconds=${5:-3}
data=$(mktemp -d "${TMPDIR:-/tmp}/wendelkin-kill-XXXXXX")
trap 'rm -rf "$data"' EXIT
RANDOM=$seed
prefs() { "$bin" prefs "$@" --data-dir "$data" --assets "$assets"; }
passed=0 failed=0
fail() { echo "cycle $n (seed $seed, killed after ${delay}s): $*" >&2; failed=$((failed + 1)); }
for ((n = 1; n <= cycles; n++)); do
  delay=0
  if ! prefs set reliabilityMarker int "$n" >/dev/null; then
    fail "could not commit the marker"
    continue
  fi
  # From the first frames (boot, the store opening) to the middle of play.
  delay=$((RANDOM % max_seconds)).$((RANDOM % 10))$((RANDOM % 10))
  if ((n % 2)); then
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --data-dir "$data" --assets "$assets" --seed "$n" \
      >"$data/run.log" 2>&1 &
  else
    "$bin" --headless --frames 100000000 --scene MainScene --autopilot average --seed "$n" --data-dir "$data" \
      --assets "$assets" >"$data/run.log" 2>&1 &
  fi
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if ! verdict=$(prefs verify 2>&1); then
    fail "verify failed: $verdict"
    continue
  fi
  marker=$(prefs get reliabilityMarker --kind int 2>&1)
  if [ "$marker" != "$n" ]; then
    fail "the committed marker reads '$marker', not $n"
    continue
  fi
  passed=$((passed + 1))
done
# A last, clean start on the save the kills left must run and end normally.
if ! "$bin" --headless --frames 120 --data-dir "$data" --assets "$assets" >"$data/run.log" 2>&1; then
  echo "the clean restart after the kills failed:" >&2
  tail -5 "$data/run.log" >&2
  failed=$((failed + 1))
fi
echo "kill-restart: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
