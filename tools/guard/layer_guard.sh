#!/usr/bin/env bash
# The build's include views stop `#include "play/..."` below play, but two ways round them remain: a quoted
# include that climbs out of its own folder ("../play/x.h" resolves next to the including file), and a
# function declared low and defined high, which links because the program links every layer. This refuses both.
#   layer_guard.sh includes SRC_DIR            no quoted include in SRC_DIR climbs with "../"
#   layer_guard.sh symbols LIB_BOTTOM ... LIB_TOP
#                                              no library uses a symbol that only a library above it defines
set -euo pipefail
export LC_ALL=C

includes() {
    local src="$1" found
    found=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*/)?\.\./' "$src" \
        --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' || true)
    if [ -n "$found" ]; then
        echo "layer guard: an include climbs out of its folder (name the header from the source root):" >&2
        echo "$found" >&2
        return 1
    fi
}

# Strong definitions only: weak and inline copies (W, V, u) live in every library that uses them.
strong_definitions() { nm -g --defined-only "$1" 2>/dev/null | awk 'NF == 3 && $2 ~ /^[TDBRGS]$/ { print $3 }' | sort -u; }
undefined_uses() { nm -g --undefined-only "$1" 2>/dev/null | awk '{ print $NF }' | sort -u; }

symbols() {
    local work status=0 i j
    work=$(mktemp -d)
    trap 'rm -rf "$work"' RETURN
    local libs=("$@")
    for i in "${!libs[@]}"; do
        [ -f "${libs[$i]}" ] || { echo "layer guard: no library ${libs[$i]}" >&2; return 2; }
        strong_definitions "${libs[$i]}" > "$work/def.$i"
        undefined_uses "${libs[$i]}" > "$work/use.$i"
    done
    for i in "${!libs[@]}"; do
        # What this library and those below it define is its own business.
        for ((j = 0; j <= i; ++j)); do cat "$work/def.$j"; done | sort -u > "$work/own"
        for ((j = i + 1; j < ${#libs[@]}; ++j)); do
            local upward
            upward=$(comm -12 "$work/use.$i" "$work/def.$j" | comm -23 - "$work/own")
            if [ -n "$upward" ]; then
                echo "layer guard: $(basename "${libs[$i]}") calls up into $(basename "${libs[$j]}"):" >&2
                echo "$upward" | c++filt | sed 's/^/  /' >&2
                status=1
            fi
        done
    done
    return $status
}

case "${1:-}" in
    includes) shift; includes "$@" ;;
    symbols) shift; symbols "$@" ;;
    *) echo "usage: $0 includes SRC_DIR | symbols LIB_BOTTOM ... LIB_TOP" >&2; exit 2 ;;
esac
