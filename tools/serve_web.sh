#!/usr/bin/env bash
# Installs what is missing, builds the browser page (the `web` preset) and
# serves it on this machine: open http://127.0.0.1:8080/ (a phone on the same
# network cannot reach it; the server listens on this machine only).
# Extra arguments go to the server: tools/serve_web.sh --port 9000
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset web >/dev/null
cmake --build --preset web
exec node tools/serve_web.mjs --dir build/web/app "$@"
