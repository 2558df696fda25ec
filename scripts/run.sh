#!/usr/bin/env bash
# Installs what is missing, builds, and starts the app in a window.
# Options are passed to the app: --size WxH (default 540x960), --data-dir DIR, --config FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
exec build/src/staffapp --data-dir "${STAFFAPP_DATA_DIR:-$HOME/.local/share/staffapp}" "$@"
