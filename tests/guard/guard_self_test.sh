#!/usr/bin/env bash
# The layer guard refuses what it is there to refuse: a climbing include and a call into a layer above,
# and lets the same code through when it points downwards.
set -euo pipefail
guard="$1"
cxx="${2:-c++}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {  # expect pass|fail description command...
    local want="$1" what="$2"; shift 2
    if "$@" 2>"$work/err"; then got=pass; else got=fail; fi
    if [ "$got" != "$want" ]; then echo "FAILED: $what: expected $want, got $got" >&2; cat "$work/err" >&2; failures=$((failures + 1)); fi
}

mkdir -p "$work/tree/field" "$work/tree/play"
echo '#pragma once' > "$work/tree/play/shop_hooks.h"
printf '#include "field/road.h"\n#include <vector>\n' > "$work/tree/field/ok.cpp"
expect pass "includes named from the root" "$guard" includes "$work/tree"
printf '#include "../play/shop_hooks.h"\n' > "$work/tree/field/deco.cpp"
expect fail "an include climbing into play" "$guard" includes "$work/tree"
rm "$work/tree/field/deco.cpp"
printf '  #  include "sub/../../play/shop_hooks.h"\n' > "$work/tree/field/hidden.h"
expect fail "a climb hidden after a folder" "$guard" includes "$work/tree"

printf 'int RefreshShop();\nint Pick() { return RefreshShop() + 1; }\n' > "$work/low.cpp"
printf 'int RefreshShop() { return 2; }\n' > "$work/high.cpp"
printf 'int Pick();\nint Play() { return Pick(); }\n' > "$work/top.cpp"
for name in low high top; do
    "$cxx" -c "$work/$name.cpp" -o "$work/$name.o"
    ar rcs "$work/lib$name.a" "$work/$name.o"
done
expect fail "a function declared low and defined high" "$guard" symbols "$work/liblow.a" "$work/libhigh.a"
expect pass "the same pair the other way up" "$guard" symbols "$work/libhigh.a" "$work/liblow.a" "$work/libtop.a"
grep -q "RefreshShop" <("$guard" symbols "$work/liblow.a" "$work/libhigh.a" 2>&1 || true) ||
    { echo "FAILED: the refusal does not name the symbol" >&2; failures=$((failures + 1)); }
exit $((failures > 0))
