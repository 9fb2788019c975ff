#!/usr/bin/env bash
# Whole-process figures: start-up to the first frame of the scene boot hands over to (headless and windowed),
# headless speed over ten minutes of play, and peak memory windowed, through boot and in play. Each is run RUNS times (default 5) with
# /usr/bin/time; min / median / max and the median's ratio to its target are printed.
# Usage: bench/whole_process.sh [BUILD_DIR] (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
game="$build/src/wendelkin"
script="tests/play/scripts/five_minutes.script"
runs="${RUNS:-5}"
# Boot draws its picture in frame 1, loads everything in frame 2 and hands over at its end: 3 is the menu's first.
first_frame_after_boot=3

# The tutorial and hint flags: the script plays a player who has seen them, or the first panel stops the run.
tutorial_flags="$(grep -o '"tutorial[A-Za-z0-9]*"' src/data/saved_state_catalogue.h | tr -d '"' | sort -u)"

# Runs the game RUNS times with the given arguments and prints "wall_s peak_MB" a run; with SEEN=1 in the
# environment, in a store with every tutorial seen.
measure() {
    local env_vars="$1"
    shift
    for _ in $(seq "$runs"); do
        local data
        data="$(mktemp -d)"
        if [ "${SEEN:-0}" = 1 ]; then
            for flag in $tutorial_flags; do "$game" prefs set "$flag" int 1 --data-dir "$data" >/dev/null 2>&1; done
        fi
        env $env_vars /usr/bin/time -f "%e %M" -o "$data/time" "$game" "$@" --data-dir "$data" >/dev/null 2>&1
        awk '{ printf "%s %.1f\n", $1, $2 * 1024 / 1e6 }' "$data/time"
        rm -rf "$data"
    done
}

# Prints min / median / max of column COLUMN and the median over TARGET.
report() {
    local name="$1" column="$2" unit="$3" target="$4"
    sort -g -k"$column" | awk -v name="$name" -v c="$column" -v unit="$unit" -v target="$target" '
        { v[NR] = $c }
        END {
            median = v[int((NR + 1) / 2)]
            ratio = median / target
            printf "%-34s min %8.3f  median %8.3f  max %8.3f %s   median/target %.3f (target %s %s)\n",
                   name, v[1], median, v[NR], unit, ratio, target, unit
        }'
}

headless="SDL_AUDIODRIVER=dummy"
windowed="SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null"

measure "$headless" --headless --frames "$first_frame_after_boot" | report "start headless (wall)" 1 s 0.3
measure "$windowed" --frames "$first_frame_after_boot" | report "start windowed (wall)" 1 s 0.5
# Ten minutes of play as a multiple of real time: this one is met at a ratio of 1 or more, the others at 1 or less.
SEEN=1 measure "$headless" --headless --scene MainScene --frames 36000 --script "$script" |
    awk '{ printf "%.1f %s\n", 600 / $1, $2 }' | report "headless speed (x real time)" 1 x 600
measure "$windowed" --frames 300 | report "peak RSS windowed, boot + menu" 2 MB 150
SEEN=1 measure "$windowed" --scene MainScene --frames 900 --script "$script" | report "peak RSS windowed, 15 s of play" 2 MB 150
