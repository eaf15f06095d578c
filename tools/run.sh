#!/usr/bin/env bash
# Starts the staged program. With no display it runs under xvfb-run, so the command
# also works on a machine without a screen.
set -euo pipefail
build=${1:-build}
stage="$build/stage"
mkdir -p "$QXM_DATA_DIR"
cmd=("$stage/QX-Manager")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: running QX-Manager under xvfb-run."
  cmd=(xvfb-run -a -s "-screen 0 1280x1024x24" "${cmd[@]}")
fi
exec "${cmd[@]}"
