#!/usr/bin/env bash
# The browser test of the web build (tests/web/): installs Chromium and the DevTools driver where missing (the
# driver into the cache outside the tree), then runs it with node's test runner. Needs ./build.sh web first.
set -euo pipefail
cd "$(dirname "$0")/../.."
cache="${WENDELKIN_WEB_CACHE:-$HOME/.cache/wendelkin-web}"

if ! command -v chromium >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq chromium
fi
node_dir="$cache/node"
if [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
  mkdir -p "$node_dir"
  # puppeteer-core drives the system's Chromium and downloads no browser of its own.
  npm install --prefix "$node_dir" --no-audit --no-fund --silent puppeteer-core@22
fi
# The desktop build checks the page's save with its prefs tool and plays the digest run beside it.
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target wendelkin >/dev/null
WENDELKIN_WEB_NODE="$node_dir" node --test --test-concurrency=1 tests/web/ "$@"
