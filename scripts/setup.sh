#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need.
# Non-interactive and idempotent; quick when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libsqlite3-dev nlohmann-json3-dev libtomlplusplus-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the naming check (scripts/lint.sh)
  clang-tidy
  # the sanitizer build and the fuzz targets (scripts/sanitize.sh, scripts/fuzz.sh): clang, its
  # sanitizer and libFuzzer runtimes, and llvm-symbolizer for readable reports
  clang libclang-rt-dev llvm
  # window, renderer, text, sound
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  fonts-motoya-l-maruberi
  # the asset tools the build runs: vector art, voices, effects, music
  python3 librsvg2-bin espeak-ng sox vorbis-tools fluidsynth timgm6mb-soundfont
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
