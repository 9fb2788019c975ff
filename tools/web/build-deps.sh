#!/usr/bin/env bash
# Builds the libraries the WebAssembly build links against (SDL2 and its image, font and mixer libraries,
# FreeType, Box2D, SQLite, OpenSSL's libcrypto) from Debian's source packages with emscripten, once, into a
# cache outside the tree. The cache folder is named after the versions of the compiler and of every source
# package, so a new version builds afresh and an unchanged one is skipped.
#   tools/web/build-deps.sh          prints the prefix (include/, lib/) when done
# WENDELKIN_WEB_CACHE overrides the cache folder (default ~/.cache/wendelkin-web).
set -euo pipefail

cache="${WENDELKIN_WEB_CACHE:-$HOME/.cache/wendelkin-web}"
sources="$cache/src"
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype box2d sqlite3 openssl)
jobs="$(nproc)"
log() { echo "web deps: $*" >&2; }

# Debian's source packages come from a deb-src entry made from the machine's own apt source.
ensure_source_entry() {
  local entry=/etc/apt/sources.list.d/wendelkin-web-src.sources
  [ -f "$entry" ] && return
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  local base
  base="$(ls /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v wendelkin-web-src | head -1 || true)"
  if [ -n "$base" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$base" | $sudo tee "$entry" >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee "${entry%.sources}.list" >/dev/null
    $sudo touch "$entry"
  fi
  $sudo apt-get update -qq
}

fetch_sources() {
  mkdir -p "$sources"
  local missing=()
  for p in "${packages[@]}"; do
    ls "$sources/${p}_"*.dsc >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  ensure_source_entry
  log "downloading Debian sources: ${missing[*]}"
  (cd "$sources" && apt-get source --download-only -qq "${missing[@]}" 2>&1 | grep -v '^W: Download is performed unsandboxed' || true)
  for p in "${missing[@]}"; do
    ls "$sources/${p}_"*.dsc >/dev/null 2>&1 || { log "could not download the source of $p"; exit 1; }
  done
}

# The upstream tarball of a package, unpacked once into the build folder; prints the unpacked folder.
unpack() {
  local p="$1" tarball
  tarball="$(ls "$sources/${p}_"*.orig.tar.* | grep -v -- '-ft2\|-www\|\.asc$' | head -1)"
  local dir="$work/$p"
  if [ ! -d "$dir" ]; then
    mkdir -p "$dir"
    tar xf "$tarball" -C "$dir" --strip-components=1
  fi
  echo "$dir"
}

version_key() {
  {
    cat /usr/share/emscripten/emscripten-version.txt
    for p in "${packages[@]}"; do basename "$(ls "$sources/${p}_"*.dsc)"; done
    # Raised when a recipe below changes what it builds.
    echo "recipes 2"
  } | sha256sum | cut -c1-16
}

cmake_lib() {
  local name="$1" dir="$2"
  shift 2
  log "building $name"
  emcmake cmake -S "$dir" -B "$work/build-$name" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.configure.log" 2>&1 ||
    { tail -30 "$work/$name.configure.log"; exit 1; }
  cmake --build "$work/build-$name" -j "$jobs" >"$work/$name.build.log" 2>&1 || { tail -30 "$work/$name.build.log"; exit 1; }
  cmake --install "$work/build-$name" >/dev/null
}

build_sdl() {
  cmake_lib sdl2 "$(unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_THREADS=OFF
}

build_freetype() {
  cmake_lib freetype "$(unpack freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl_image() {
  # PNG through the bundled stb decoder and miniz writer: no libpng or zlib to build.
  cmake_lib sdl2_image "$(unpack libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=ON \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}

build_sdl_ttf() {
  cmake_lib sdl2_ttf "$(unpack libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
}

build_sdl_mixer() {
  # The game reads WAV and Ogg Vorbis (the web build ships Ogg: a tenth of the download); Vorbis through the
  # bundled stb decoder.
  cmake_lib sdl2_mixer "$(unpack libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON
}

build_box2d() {
  cmake_lib box2d "$(unpack box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_sqlite() {
  local dir
  dir="$(unpack sqlite3)"
  log "building sqlite"
  # The single-file amalgamation is generated by the native build, then compiled for the web.
  if [ ! -f "$dir/bld/sqlite3.c" ]; then
    mkdir -p "$dir/bld"
    (cd "$dir/bld" && ../configure --disable-tcl >"$work/sqlite.configure.log" 2>&1 &&
      make sqlite3.c >"$work/sqlite.build.log" 2>&1) || { tail -30 "$work/sqlite.build.log"; exit 1; }
  fi
  mkdir -p "$prefix/include" "$prefix/lib"
  # No threads in the page; no dynamic extensions to load.
  emcc -O2 -c "$dir/bld/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_MEMSTATUS=0
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
  cp "$dir/bld/sqlite3.h" "$dir/bld/sqlite3ext.h" "$prefix/include/"
}

build_openssl() {
  local dir
  dir="$(unpack openssl)"
  log "building libcrypto"
  # Only the digests the save needs; plain C, no assembly, no threads.
  (cd "$dir" && ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-tests \
     no-ui-console no-sock no-afalgeng no-async no-secure-memory --prefix="$prefix" --libdir=lib \
     CC=emcc AR=emar RANLIB=emranlib >"$work/openssl.configure.log" 2>&1 &&
   make -j "$jobs" build_generated libcrypto.a >"$work/openssl.build.log" 2>&1) ||
    { tail -30 "$work/openssl.build.log" "$work/openssl.configure.log"; exit 1; }
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$dir/libcrypto.a" "$prefix/lib/"
  cp -r "$dir/include/openssl" "$prefix/include/"
}

# Header-only pieces come from the machine's own -dev packages: the same sources, nothing to compile.
copy_headers() {
  mkdir -p "$prefix/include"
  for d in nlohmann fmt spdlog; do
    [ -d "/usr/include/$d" ] || { log "/usr/include/$d is missing (install the desktop packages first)"; exit 1; }
    cp -r "/usr/include/$d" "$prefix/include/"
  done
}

fetch_sources
key="$(version_key)"
prefix="$cache/prefix-$key"
work="$cache/work-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$work" "$prefix"
started=$(date +%s)
for step in build_sdl build_freetype build_sdl_image build_sdl_ttf build_sdl_mixer build_box2d build_sqlite \
            build_openssl copy_headers; do
  if [ ! -f "$work/$step.done" ]; then
    "$step"
    touch "$work/$step.done"
  fi
done
touch "$prefix/.complete"
log "built in $(( $(date +%s) - started )) s into $prefix"
echo "$prefix"
