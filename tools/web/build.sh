#!/usr/bin/env bash
# Builds the WebAssembly game into build/web/: the libraries once (tools/web/build-deps.sh, cached outside the
# tree), the content with the desktop build's bakers, the program with emscripten, then the site around it
# (tools/web/package.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."

# What the web build needs beyond the desktop packages: the compiler, and the tools that shrink the content.
web_packages=(emscripten node-acorn fonttools pngquant vorbis-tools python3)
missing=()
for p in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

prefix="$(tools/web/build-deps.sh | tail -1)"

# The bakers are desktop programs: the content comes from the release build's asset folder.
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target art sounds copy_assets artbake >/dev/null

# Emscripten's script optimiser takes Debian's acorn from where Debian keeps node modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# -O2, but for the one file whose coroutines clang 14 cannot split at -O2 (src/CMakeLists.txt).
emcmake cmake -S . -B build/web-cmake -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DWENDELKIN_WEB_DEPS="$prefix" >/dev/null
cmake --build build/web-cmake -j "$(nproc)" --target wendelkin

tools/web/package.sh build/web-cmake/src build/release/assets build/web
