#!/usr/bin/env bash
# launcher_shows_frame.sh LAUNCHER: starts the launcher on a virtual X display
# and passes once a window titled "OruxOsc" is mapped there.
# Skipped (77) without xwininfo (x11-utils).
set -euo pipefail
launcher=$1
command -v xwininfo >/dev/null || { echo "xwininfo (x11-utils) is missing"; exit 77; }
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" bash -c '
  QT_QPA_PLATFORM=xcb "$0" &
  pid=$!
  for _ in $(seq 100); do
    if xwininfo -root -tree | grep -q "\"OruxOsc\""; then
      kill "$pid"
      wait "$pid" || true
      exit 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "the launcher ended"; exit 1; }
    sleep 0.2
  done
  echo "no OruxOsc window appeared"
  kill "$pid"
  exit 1
' "$launcher"
