#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and UBSan into build-fuzz/
# and runs each for SECONDS (60 by default) from its seeds in fuzz/corpus/<target>/, FUZZ_JOBS
# targets at a time (half the processors unless set):
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Inputs found on the way go to build-fuzz/corpus/, a failing input to build-fuzz/crashes/.
# $JOBS limits the build's jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
scripts/install-deps.sh
build_dir=build-fuzz
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTAFFAPP_SANITIZE=ON -DSTAFFAPP_FUZZ=ON
fi
cmake --build "$build_dir" --target fuzzers --parallel "${JOBS:-$(nproc)}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build_dir/crashes" "$build_dir/logs"
jobs=${FUZZ_JOBS:-$(( ($(nproc) + 1) / 2 ))}
status=0
# One target's run; its result line goes to build-fuzz/logs/<target>.result.
run_target() {
  local t=$1 work="$build_dir/corpus/$1" log="$build_dir/logs/$1.log" result runs
  mkdir -p "$work"
  # fuzz/<target>.options: more flags for the target (a reader of lists takes inputs up to 1 MB).
  local options=()
  [ -f "fuzz/$t.options" ] && read -r -a options <"fuzz/$t.options"
  echo "== $t: ${seconds}s ${options[*]}"
  if "$build_dir/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 "${options[@]}" \
       -artifact_prefix="$build_dir/crashes/$t-" "$work" "fuzz/corpus/$t" >"$log" 2>&1; then
    result=clean
  else
    result="FAILED (see $log)"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # A target that ran nothing is as dead as one that crashed.
  if [ "$result" = clean ] && ! [ "${runs:-0}" -gt 0 ] 2>/dev/null; then
    result="FAILED: no executions (see $log)"
  fi
  printf '%-22s %12s executions  %s\n' "$t" "${runs:-?}" "$result" >"$build_dir/logs/$t.result"
}
# FUZZ_JOBS targets at a time (half the processors unless given).
for t in "${targets[@]}"; do
  rm -f "$build_dir/logs/$t.result"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$t" &
done
wait
for t in "${targets[@]}"; do
  if [ -f "$build_dir/logs/$t.result" ]; then
    cat "$build_dir/logs/$t.result"
    grep -q 'FAILED' "$build_dir/logs/$t.result" && status=1
  else
    printf '%-22s %12s executions  %s\n' "$t" "?" "FAILED (no result)"
    status=1
  fi
done
exit $status
