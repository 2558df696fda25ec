#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless with CTest.
# --sanitize builds into build-sanitize/ with AddressSanitizer and UBSan and runs the suite there.
# $JOBS limits the build's jobs and the tests run at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--sanitize" ]; then
  export BUILD_DIR=build-sanitize
  scripts/build.sh -DSTAFFAPP_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  # The leak checker's own tracer crashed at exit reading a bogus dynamic-TLS range it had
  # recorded from __tls_get_addr (after every row had passed); without that interception it
  # only reads fewer roots, so it can report more, never less.
  export ASAN_OPTIONS=abort_on_error=1:intercept_tls_get_addr=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  # The packaged web engine and fontconfig leave objects of their own for the process to end;
  # only leaks on a call path through those libraries are passed over, ours are still reported.
  export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
else
  export BUILD_DIR=build
  scripts/build.sh
fi
export QT_QPA_PLATFORM=offscreen
# WebEngine refuses to run as root without this; users are never root.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "${JOBS:-$(nproc)}"
