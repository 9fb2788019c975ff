#!/usr/bin/env bash
# Makes the screenshots the AppStream metadata names (the homepage serves them from /screenshots/): the menu,
# and a fight on the road reached with the keyboard alone.
#   packaging/screenshots/make_screenshots.sh [path/to/wendelkin]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# The pictures are kept with the other screenshots of the docs.
shots="$here/../../docs/screenshots"
game="${1:-$here/../../build/release/src/wendelkin}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for key in tutorialStart tutorialCharacter tutorialItem tutorialTipAbility tutorialTipPotion tutorialTipAngel \
  tutorialTipAir tutorialTipChest tutorialTipTooltip tutorialTipShop tutorialTipDeco; do
  "$game" prefs set "$key" int 1 --data-dir "$work/data" >/dev/null
done
# New Game, Story, the Knight, past the prologue, Go.
printf '40 key Down\n45 key Return\n70 key Up\n75 key Return\n100 key Return\n130 key Return\n200 key G\n' >"$work/run.script"
"$game" --headless --seed 5 --frames 60 --data-dir "$work/menu" --screenshot "$shots/metainfo-menu.png" --log-level warning
"$game" --headless --seed 5 --frames 700 --data-dir "$work/data" --script "$work/run.script" \
  --screenshot "$shots/metainfo-fight.png" --log-level warning
