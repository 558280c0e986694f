#!/usr/bin/env bash
# Builds the game for the browser: a static site in build-web/site/ that any static host serves.
#
#   bash scripts/web.sh            install what it needs, build the libraries (cached), the
#                                  game and the site
#   bash scripts/web.sh --test     the same, then the core C++ tests under node and the
#                                  browser test in headless Chromium
#   bash scripts/web.sh --browser-test   the same without the node run (what CI runs: see
#                                  tests/web/node-skips.txt for why)
#   bash scripts/web.sh --serve    the same as the first, then serve the site on
#                                  http://localhost:8019/
#
# SDL2 and its libraries, FreeType, libwebp and SQLite are built for wasm from Debian's source
# packages (the same mirror the machine's apt uses, through a private apt configuration, so the
# system's is untouched) and kept in $SUCCUBUS_WEB_LIBS (default ~/.cache/succubus-cafe/web),
# one folder per set of versions and recipe: a second run builds only the game.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
mode="${1:-build}"
jobs="${SUCCUBUS_WEB_JOBS:-$(nproc)}"
out="$root/build-web"
mkdir -p "$out"
libs="${SUCCUBUS_WEB_LIBS:-${XDG_CACHE_HOME:-$HOME/.cache}/succubus-cafe/web}"
log() { echo "web: $*" >&2; }
# Emscripten's JavaScript tools use Debian's node modules (node-acorn), which a node from
# elsewhere (NodeSource's) does not look for by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
fail() { echo "web: error: $*" >&2; exit 1; }
case "$mode" in
  build | --test | --browser-test | --serve) ;;
  *) fail "unknown option $mode (use --test, --browser-test or --serve)" ;;
esac

# --------------------------------------------------------------------------- packages
# The desktop build's packages make the art and sound; these are the web's own.
packages=(emscripten dpkg-dev webp fonttools)
case "$mode" in --test | --browser-test) packages+=(chromium) ;; esac
bash scripts/setup.sh
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  log "installing ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# --------------------------------------------------------------------------- libraries
# Source package -> the version this machine's mirror has; the cache key is all of them, the
# compiler's version and this script's recipe below.
sources=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype libwebp sqlite3)
apt_dir="$libs/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
mirror_of_machine() {
  # The first Debian mirror in the machine's own sources (deb822 or one-line format).
  local uri=""
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    uri=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
  fi
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri=$(awk '$1 == "deb" && $0 !~ /security/ {for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {print $i; exit}}' /etc/apt/sources.list)
  fi
  echo "${uri:-http://deb.debian.org/debian}"
}
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(mirror_of_machine) $codename main" \
  > "$apt_dir/sources.list"
apt_private=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o "APT::Sandbox::User=$(id -un)")
if [ -z "$(ls "$apt_dir/lists" 2>/dev/null | grep -v partial)" ] || [ "${SUCCUBUS_WEB_REFRESH:-}" = 1 ]; then
  apt-get "${apt_private[@]}" update -qq || fail "cannot read the source lists of $(mirror_of_machine)"
fi
versions=""
for s in "${sources[@]}"; do
  v=$(apt-cache "${apt_private[@]}" showsrc "$s" 2>/dev/null | awk '/^Version:/ {print $2; exit}')
  [ -n "$v" ] || fail "no source package $s on the mirror"
  versions+="$s=$v "
done
recipe=$(sed -n '/^# recipe begin/,/^# recipe end/p' "$0")
key=$( { emcc --version | head -1; echo "$versions"; echo "$recipe"; } | sha256sum | cut -c1-16)
prefix="$libs/$key"

# recipe begin
build_libraries() {
  local src="$libs/src-$key" work="$libs/work-$key"
  rm -rf "$src" "$work" && mkdir -p "$src" "$work" "$prefix/include" "$prefix/lib"
  (cd "$src" && apt-get "${apt_private[@]}" source -qq "${sources[@]}" >/dev/null 2>&1) ||
    fail "apt-get source failed (is dpkg-dev installed?)"
  # -Os like the game: smaller downloads.
  local common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
                -DCMAKE_C_FLAGS_RELEASE="-Os -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG"
                -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
                -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
  cm() {  # name source-dir cmake-options...
    local name=$1 dir=$2; shift 2
    log "building $name for wasm"
    emcmake cmake -S "$dir" -B "$work/$name" "${common[@]}" "$@" > "$work/$name.log" 2>&1 &&
      cmake --build "$work/$name" -j"$jobs" >> "$work/$name.log" 2>&1 &&
      cmake --install "$work/$name" >> "$work/$name.log" 2>&1 ||
      fail "building $name failed; see $work/$name.log"
  }
  cm SDL2 "$src"/libsdl2-2* -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
  cm libwebp "$src"/libwebp-* -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
    -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
    -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF \
    -DWEBP_BUILD_EXTRAS=OFF -DWEBP_USE_THREAD=OFF
  cm SDL2_image "$src"/libsdl2-image-* -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  cm SDL2_mixer "$src"/libsdl2-mixer-* -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON
  cm freetype "$src"/freetype-2* -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cm SDL2_ttf "$src"/libsdl2-ttf-* -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
  # SQLite's source tree makes its one-file amalgamation with host tools (tclsh, cc).
  log "building SQLite for wasm"
  local sq=("$src"/sqlite3-3*)
  (mkdir -p "$work/sqlite" && cd "$work/sqlite" && "${sq[0]}/configure" --disable-tcl \
     > "$work/sqlite.log" 2>&1 && make sqlite3.c >> "$work/sqlite.log" 2>&1 &&
     emcc -Os -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
       -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK \
       -DSQLITE_DQS=0 -DSQLITE_DEFAULT_MEMSTATUS=0 >> "$work/sqlite.log" 2>&1 &&
     emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/") ||
    fail "building SQLite failed; see $work/sqlite.log"
  # GoogleTest for the core tests under node, from the sources libgtest-dev ships.
  cm googletest /usr/src/googletest -DINSTALL_GTEST=ON -DBUILD_GMOCK=ON
  # Header-only libraries come from the machine's own packages.
  cp -r /usr/include/nlohmann /usr/include/toml++ "$prefix/include/"
  rm -rf "$src" "$work"
  echo "$versions" > "$prefix/versions"
}
# recipe end

if [ ! -f "$prefix/versions" ]; then
  start=$SECONDS
  build_libraries
  log "libraries built in $((SECONDS - start)) s ($prefix)"
else
  log "libraries cached ($prefix)"
fi

# --------------------------------------------------------------------------- the game
start=$SECONDS
# -Os: the wasm is most of what the title waits for; the frame has time to spare.
emcmake cmake -S . -B "$out/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-Os" \
  -DSUCCUBUS_WEB_PREFIX="$prefix" -DSUCCUBUS_SITE_DIR="$out/site" -DSUCCUBUS_BENCH=OFF -DSUCCUBUS_WERROR=ON \
  -DSUCCUBUS_WEB_TESTS="$([ "$mode" = --test ] && echo ON || echo OFF)" > "$out/game.log" 2>&1 ||
  { tail -30 "$out/game.log" >&2; fail "configuring the web build failed; see $out/game.log"; }
cmake --build "$out/game" -j"$jobs" --target site >> "$out/game.log" 2>&1 ||
  { grep -E "error|Error" "$out/game.log" | head -30 >&2; fail "the web build failed; see $out/game.log"; }
log "game and site built in $((SECONDS - start)) s: $out/site ($(du -sh "$out/site" | cut -f1))"

case "$mode" in
  --test)
    cmake --build "$out/game" -j"$jobs" --target engine-tests game-tests >> "$out/game.log" 2>&1 ||
      { grep -E "error" "$out/game.log" | head -30 >&2; fail "building the tests failed"; }
    (cd "$out/game" && ctest --output-on-failure -j"$jobs" -L node) ||
      fail "the core tests failed under node"
    bash tests/web/run.sh "$out/site"
    ;;
  --browser-test)
    bash tests/web/run.sh "$out/site"
    ;;
  --serve)
    log "serving http://localhost:8019/ (Ctrl+C stops)"
    exec python3 -m http.server 8019 --bind 127.0.0.1 --directory "$out/site"
    ;;
esac
