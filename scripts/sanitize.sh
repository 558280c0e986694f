#!/usr/bin/env bash
# The sanitizer build: clang, AddressSanitizer with leak checks, UndefinedBehaviorSanitizer with
# float-to-int overflow; every test runs in it and any report fails the run. The fuzz targets are
# built in the same tree (scripts/fuzz.sh runs them). Takes the art and sound that the plain
# build made (scripts/test.sh first), so it compiles code only. Argument: the build folder;
# JOBS caps the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build-san}"
[ -d build/assets/master ] || { echo "sanitize: run scripts/test.sh first (build/assets)" >&2; exit 1; }
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSUCCUBUS_SANITIZE=ON -DSUCCUBUS_FUZZ=ON -DSUCCUBUS_BENCH=OFF \
  -DSUCCUBUS_PREBUILT_ASSETS="$PWD/build/assets" >/dev/null
jobs="${JOBS:-$(nproc)}"
cmake --build "$out" -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
# SDL and Mesa unload the offscreen driver's GL libraries when the window closes; LeakSanitizer
# would then find what they hold under an unknown module, which no suppression can name. Loaded
# from the start they stay to the end, so that their allocations are theirs.
gl=()
for lib in libEGL.so.1 libEGL_mesa.so.0 dri/swrast_dri.so; do
  for dir in /usr/lib/x86_64-linux-gnu /usr/lib64 /usr/lib; do
    if [ -e "$dir/$lib" ]; then gl+=("$dir/$lib"); break; fi
  done
done
[ ${#gl[@]} -eq 0 ] || export LD_PRELOAD="${gl[*]}"
ctest --test-dir "$out" --output-on-failure -j"$jobs"
