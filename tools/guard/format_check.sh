#!/usr/bin/env bash
# Every C++ file follows .clang-format, so a diff shows only what changed. Lists the files that do not;
# `format_check.sh ROOT --fix` rewrites them.
set -euo pipefail
root="$1"
cd "$root"
mapfile -t files < <(find src tests bench tools -name '*.cpp' -o -name '*.h' | sort)
if [ "${2:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
unformatted=()
for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "not formatted (run tools/guard/format_check.sh . --fix):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
