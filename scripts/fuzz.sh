#!/usr/bin/env bash
# Runs each fuzz target (tests/fuzz/, built by scripts/sanitize.sh) for a while, all at once:
#   bash scripts/fuzz.sh SECONDS [RUNS] [BUILD]
# Each stops after SECONDS or RUNS executions, whichever comes first (RUNS 0: no cap). Seeds:
# the real rows, tables, settings and scripts; what a run finds is kept in BUILD/fuzz/corpus/.
# Prints one line per target with its executions; a crash fails the run and leaves its input in
# BUILD/fuzz/ (replay: BUILD/tests/fuzz/TARGET FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:?usage: scripts/fuzz.sh SECONDS [RUNS] [BUILD]}"
runs="${2:-0}"
build="${3:-build-san}"
bin="$build/tests/fuzz"
work="$build/fuzz"
[ -x "$bin/fuzz-save-row" ] || { echo "fuzz: no fuzz targets in $bin (scripts/sanitize.sh)" >&2; exit 1; }

# target, longest input, seed folders
targets=(
  "fuzz-save-row 4096 tests/fuzz/corpus/save-row"
  "fuzz-master-table 16384 tests/fuzz/corpus/master-table assets/master"
  "fuzz-config 4096 tests/fuzz/corpus/config"
  "fuzz-script 4096 tests/scenarios docs/screenshots"
)
export ASAN_OPTIONS=detect_leaks=1
pids=()
for t in "${targets[@]}"; do
  read -r name maxlen seeds <<<"$t"
  mkdir -p "$work/corpus/$name"
  # shellcheck disable=SC2086 # the seed folders are separate arguments
  "$bin/$name" -max_total_time="$seconds" -runs="$((runs > 0 ? runs : -1))" -max_len="$maxlen" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$name-" \
    "$work/corpus/$name" $seeds >"$work/$name.log" 2>&1 &
  pids+=("$!")
done
failed=0
for i in "${!targets[@]}"; do
  name="${targets[$i]%% *}"
  if wait "${pids[$i]}"; then
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log" | tail -1)
    secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/$name.log" | tail -1)
    echo "fuzz: $name: ${execs:-?} executions in ${secs:-?} s, no crash"
  else
    echo "fuzz: $name FAILED; the log is $work/$name.log:" >&2
    grep -E "ERROR|SUMMARY|Test unit written" "$work/$name.log" | head -5 >&2
    failed=1
  fi
done
exit "$failed"
