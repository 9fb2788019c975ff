#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: reads its mode, installs what that mode is missing, builds,
# then plays, tests or packages.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
  cat <<'USAGE'
usage: ./build.sh MODE [arguments]
  play [game options]   build (release) and start the game in a window
  test [ctest options]  build (release) and run every test
  clang                 build with Clang (warnings as errors) and run every test
  asan                  build with AddressSanitizer + UBSan (Clang's runtime) and run every test
  package               build (release, prefix /usr) and make the Debian package in build/package/
  web                   build the WebAssembly game into build/web/, a static site for phones (docs/web.md)
  play-web [PORT]       build it and serve it on 127.0.0.1 for a browser
  --help                this text (installs nothing)
Missing Debian packages are installed with apt-get (through sudo when not root).
USAGE
}

# What every mode needs to build and test the desktop game.
base_packages=(build-essential cmake ninja-build clang-format pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  libbox2d-dev libsqlite3-dev libssl-dev nlohmann-json3-dev libfmt-dev libspdlog-dev
  fonts-dejavu-core fonts-noto-cjk xdg-utils desktop-file-utils appstream)
clang_packages=(clang clang-tidy libclang-rt-14-dev)
package_packages=(dpkg-dev file)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
    echo "build.sh: apt-get is not here (not a Debian-like system?); install these yourself: ${missing[*]}" >&2
    exit 1
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "build.sh: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
  fi
  echo "build.sh: installing ${missing[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  # The presets build with Ninja; a folder an older checkout configured with Make is configured afresh.
  local cache="build/$1/CMakeCache.txt"
  if [ -f "$cache" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$cache"; then
    rm -rf "$cache" "build/$1/CMakeFiles"
  fi
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(nproc)"
}

mode="${1:-play}"
[ $# -gt 0 ] && shift
# Each mode: the packages it needs, then what it does. A new mode is one more line in each table.
case "$mode" in
  play|test|web|play-web) needs=("${base_packages[@]}") ;;
  clang|asan)     needs=("${base_packages[@]}" "${clang_packages[@]}") ;;
  package)        needs=("${base_packages[@]}" "${package_packages[@]}") ;;
  -h|--help|help) usage; exit 0 ;;
  *)              usage >&2; exit 2 ;;
esac
install_missing "${needs[@]}"
case "$mode" in
  play)    build release; exec ./build/release/src/wendelkin "$@" ;;
  test)    build release; ctest --preset release -j "$(nproc)" "$@" ;;
  clang)   build clang; ctest --preset clang -j "$(nproc)" "$@" ;;
  asan)    build asan; ctest --preset asan -j "$(nproc)" "$@" ;;
  package)
    cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DWENDELKIN_TESTS=OFF -DWENDELKIN_BENCH=OFF >/dev/null
    cmake --build build/package -j "$(nproc)"
    (cd build/package && cpack -G DEB) ;;
  web)      tools/web/build.sh ;;
  play-web) tools/web/build.sh && exec python3 tools/web/serve.py build/web "$@" ;;
esac
