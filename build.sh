#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine: installs what is missing, builds, then plays or tests.
#   ./build.sh play [game options]   build (release) and start the game in a window
#   ./build.sh test                  build (release) and run every test
#   ./build.sh clang                 build with Clang (warnings as errors) and run every test
#   ./build.sh asan                  build with AddressSanitizer + UBSan and run every test
#   ./build.sh web                   build the WebAssembly game into build/web/ (docs/web.md)
#   ./build.sh play-web [PORT]       build it and serve it on 127.0.0.1 for a browser
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  libbox2d-dev libsqlite3-dev libssl-dev nlohmann-json3-dev libfmt-dev libspdlog-dev
  fonts-dejavu-core fonts-noto-cjk clang libclang-rt-14-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(nproc)"
}

mode="${1:-play}"
[ $# -gt 0 ] && shift
install_missing
case "$mode" in
  play) build release; exec ./build/release/src/wendelkin "$@" ;;
  test) build release; ctest --preset release -j "$(nproc)" "$@" ;;
  clang) build clang; ctest --preset clang -j "$(nproc)" "$@" ;;
  asan) build asan; ctest --preset asan -j "$(nproc)" "$@" ;;
  web) tools/web/build.sh ;;
  play-web) tools/web/build.sh && exec python3 tools/web/serve.py build/web "$@" ;;
  *) echo "usage: $0 play|test|clang|asan|web|play-web" >&2; exit 2 ;;
esac
