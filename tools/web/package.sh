#!/usr/bin/env bash
# Lays out the site in OUT: the page, the program, the content packages (what the menu needs first, the rest
# loaded while it shows), the fonts with their licences, the web app manifest with its icons and the service
# worker that keeps it all for offline play.
#   tools/web/package.sh PROGRAM_DIR ASSET_DIR OUT
set -euo pipefail
program="$1"
assets="$2"
out="$3"
here="$(cd "$(dirname "$0")" && pwd)"
packager=/usr/share/emscripten/tools/file_packager.py

rm -rf "$out"
mkdir -p "$out/icons"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

# The menu's package holds everything but the music of the road; that follows as the second package.
mkdir -p "$stage/first" "$stage/later/Sounds"
cp -r "$assets/." "$stage/first/"
# Shipped input scripts, for scripted runs in the page (the browser test plays one).
mkdir -p "$stage/first/scripts"
cp "$here/../../tests/play/scripts/"*.script "$stage/first/scripts/"
for music in "$stage/first/Sounds/"sfx_bgm_*.wav; do
  case "$(basename "$music")" in sfx_bgm_title_*) ;; *) mv "$music" "$stage/later/Sounds/" ;; esac
done

# Fonts: the Latin one whole; the CJK faces cut down to the characters of the game's texts, which is all a
# player of those languages reads (a whole collection is tens of megabytes).
fonts="$stage/first/fonts"
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$fonts/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$fonts/LICENSE-DejaVu.txt"
cp /usr/share/doc/fonts-noto-cjk/copyright "$fonts/LICENSE-NotoSansCJK.txt"
python3 "$here/text_characters.py" "$assets" >"$stage/characters.txt"
# Face order in Noto's collections: Japanese, Korean, Simplified Chinese, Traditional Chinese.
for weight in Regular Bold; do
  for face in jp:0 kr:1 tc:3; do
    pyftsubset "/usr/share/fonts/opentype/noto/NotoSansCJK-$weight.ttc" --font-number="${face#*:}" \
      --text-file="$stage/characters.txt" --layout-features='*' --no-hinting \
      --output-file="$fonts/NotoSansCJK${face%%:*}-$weight.otf"
  done
done

cache="${WENDELKIN_WEB_CACHE:-$HOME/.cache/wendelkin-web}/content"
python3 "$here/shrink_content.py" "$stage/first" "$cache"
python3 "$here/shrink_content.py" "$stage/later" "$cache"

python3 "$packager" "$out/content.data" --preload "$stage/first@/assets" --js-output="$out/content.js" --no-node \
  >/dev/null
python3 "$packager" "$out/content-later.data" --preload "$stage/later@/assets" \
  --js-output="$out/content-later.js" --no-node >/dev/null

cp "$program/wendelkin.js" "$program/wendelkin.wasm" "$here/shell/index.html" "$here/shell/manifest.webmanifest" "$out/"
artbake="$(dirname "$assets")/tools/artbake/artbake"
"$artbake" --art "$here/../../assets-src/art" --out "$out/icons" list "$here/icons.txt" >/dev/null

# The service worker's list names every file of the site, and its cache is named after their contents, so a
# new build replaces the old one at once.
version="$(cd "$out" && find . -type f | sort | xargs sha256sum | sha256sum | cut -c1-16)"
files="$(cd "$out" && find . -type f ! -name '*.map' | sort | sed 's|^\./||' | sed 's/.*/  "&",/')"
{
  echo "const WENDELKIN_VERSION = \"$version\";"
  echo "const WENDELKIN_FILES = ["
  echo '  "./",'
  echo "$files"
  echo "];"
  cat "$here/shell/service-worker.js"
} >"$out/service-worker.js"
echo "web build: $out (version $version)"
