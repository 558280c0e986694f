#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test. Arguments go to the configure
# step, e.g. `bash scripts/test.sh -DSUCCUBUS_WERROR=ON` (what CI runs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
