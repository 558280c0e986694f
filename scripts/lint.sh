#!/usr/bin/env bash
# Checks our code's naming (.clang-tidy) on every file the build compiles. Needs a configured
# build folder (compile_commands.json); the first argument names it, default build/.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
root="$(pwd)"
# -w: compiler warnings are the build's business; this run checks names only.
run-clang-tidy -p "$build" -j"$(nproc)" -quiet -extra-arg=-w \
  "^$root/(engine|game|scenes|app|tests|bench)/" > "$build/lint.log" 2>&1 || {
  sed 's/\x1b\[[0-9;]*m//g' "$build/lint.log" | grep -E 'error:' | sort -u >&2
  echo "lint: naming check failed; the list is in $build/lint.log" >&2
  exit 1
}
echo "lint: names OK"
