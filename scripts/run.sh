#!/usr/bin/env bash
# Installs what is missing, builds, starts the local stand-in service (on a free port, or
# $STAFFAPP_SERVICE_PORT) and then the app pointed at it; stops the service when the app exits.
# Options go to the app: --size WxH (default 540x960). The device store, the service's database
# and its log live in $STAFFAPP_DATA_DIR (default ~/.local/share/staffapp); the settings are
# read from $STAFFAPP_CONFIG (default config/staffapp.ini), with the service's port put in.
# $JOBS limits the build's jobs (default: one per core). The app's window needs a display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
data_dir=${STAFFAPP_DATA_DIR:-$HOME/.local/share/staffapp}
base_config=${STAFFAPP_CONFIG:-config/staffapp.ini}
mkdir -p "$data_dir"
log="$data_dir/service.log"

build/service/staffapp-service --port "${STAFFAPP_SERVICE_PORT:-0}" --db "$data_dir/service.sqlite" \
  --config "$base_config" >"$log" 2>&1 &
service_pid=$!
trap 'kill "$service_pid" 2>/dev/null || true' EXIT

port=
for _ in $(seq 100); do
  port=$(sed -n 's|^staffapp-service listening on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$log")
  [ -n "$port" ] && break
  kill -0 "$service_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "run.sh: the stand-in service did not start:" >&2
  cat "$log" >&2
  exit 1
fi

config="$data_dir/staffapp.ini"
sed -E "s#^(host|picture_host)( *= *)http://127\.0\.0\.1(:[0-9]+)?/#\1\2http://127.0.0.1:$port/#" "$base_config" >"$config"
echo "run.sh: stand-in service on http://127.0.0.1:$port/ (log: $log)"
build/src/staffapp --data-dir "$data_dir" --config "$config" "$@"
