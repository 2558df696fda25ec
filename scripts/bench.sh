#!/usr/bin/env bash
# Builds the app and its benchmarks (RelWithDebInfo, into build-bench/ or $BUILD_DIR) and runs
# every benchmark of bench/ headless at 1080x1920, printing their figures as one table:
# name, value, unit, target, ratio. Each benchmark's own output and log go to
# $BUILD_DIR/bench-logs/. $JOBS limits the build's jobs (default: one per core). The test suite
# never runs these.
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR=${BUILD_DIR:-build-bench}
started=$SECONDS
if [ -f "$BUILD_DIR/CMakeCache.txt" ] && ! grep -Eq '^CMAKE_BUILD_TYPE:STRING=(Release|RelWithDebInfo)$' "$BUILD_DIR/CMakeCache.txt"; then
  echo "bench.sh: $BUILD_DIR is not an optimised build; use another BUILD_DIR" >&2
  exit 1
fi
scripts/build.sh >"${TMPDIR:-/tmp}/staffapp-bench-build.log" 2>&1 || {
  tail -40 "${TMPDIR:-/tmp}/staffapp-bench-build.log" >&2
  exit 1
}

export QT_QPA_PLATFORM=offscreen QT_ENABLE_HIGHDPI_SCALING=0
# WebEngine refuses to run as root without this; users are never root.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
logs="$BUILD_DIR/bench-logs"
mkdir -p "$logs"

# Start-up, frames, lists, memory and protocol first, then any benchmark added since.
order=(startup frames lists memory protocol)
for src in bench/bench_*.cpp; do
  name=$(basename "$src" .cpp)
  name=${name#bench_}
  [[ " ${order[*]} " == *" $name "* ]] || order+=("$name")
done

rows=()
notes=()
header=
for name in "${order[@]}"; do
  exe="$BUILD_DIR/bench/bench_$name"
  # The frame drive makes every change several times over, each until its screen settles; the
  # lists build and throw lists of up to 20,000 rows many times.
  limit=300
  [ "$name" = frames ] && limit=900
  [ "$name" = lists ] && limit=600
  if ! timeout "$limit" "$exe" >"$logs/$name.out" 2>"$logs/$name.log"; then
    echo "bench.sh: bench_$name failed; its log ends:" >&2
    tail -20 "$logs/$name.log" >&2
    exit 1
  fi
  while IFS= read -r line; do
    case "$line" in
      "name "*) header=$line ;;
      "# "*) notes+=("$line") ;;
      "") ;;
      *) rows+=("$line") ;;
    esac
  done <"$logs/$name.out"
done

echo "$header"
printf '%s\n' "${rows[@]}"
printf '%s\n' "${notes[@]}"
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)
echo "# machine: ${cpu:-unknown CPU}, $(nproc) threads, load $(cut -d' ' -f1-3 /proc/loadavg); $((SECONDS - started)) s with the build"
