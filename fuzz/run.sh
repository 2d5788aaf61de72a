#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, each on a scratch copy of its seed
# corpus, so what the fuzzer adds never lands in the committed one. Fails on any finding.
# Usage: fuzz/run.sh BUILD_DIR SECONDS [TARGETS_AT_ONCE]
set -euo pipefail
build=$(realpath "$1")
seconds=$2
at_once=${3:-1}
corpora=$(cd "$(dirname "$0")" && pwd)/corpus
scratch=$build/fuzz-scratch

run_target() {
  local target=$1 work=$scratch/$1
  rm -rf "$work"
  mkdir -p "$work/tmp"
  cp -rL "$corpora/$target" "$work/corpus"
  # No input here takes more than milliseconds: 10 s is a hang even on a loaded machine.
  if TMPDIR=$work/tmp UBSAN_OPTIONS=print_stacktrace=1 "$build/fuzz/fuzz_$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1; then
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    echo "fuzz $target: ${runs:-?} inputs in ${seconds}s, no finding"
  else
    echo "fuzz $target: FINDING (log: $work/log)" >&2
    grep -m 1 -A 30 -E '^==[0-9]+==|runtime error|broken promise|Deadly signal|timeout|out-of-memory' "$work/log" >&2 || tail -n 30 "$work/log" >&2
    return 1
  fi
}
export -f run_target
export build seconds corpora scratch

targets=$(cd "$build/fuzz" && ls fuzz_* | sed 's/^fuzz_//')
for target in $targets; do
  [[ -d "$corpora/$target" ]] || { echo "fuzz $target: no seed corpus in $corpora/$target" >&2; exit 1; }
done
printf '%s\n' $targets | xargs -P "$at_once" -I{} bash -c 'run_target {}'
