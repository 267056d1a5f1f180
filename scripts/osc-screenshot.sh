#!/usr/bin/env bash
# Builds the monitor's picture program (Release) and saves a screenshot of
# the monitor showing a stereo tone (440 Hz left, 660 Hz right) from the
# simulated input, on a virtual X display (Xvfb) at 1280 × 800. Prints the
# picture's path.
#
#   bash scripts/osc-screenshot.sh [FILE.png]   (default build/OruxOsc-screenshot.png)
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-build/OruxOsc-screenshot.png}")
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORUX_TESTS=OFF -DORUX_BENCH=OFF >/dev/null
cmake --build build -j2 --target osc_snapshot
mkdir -p "$(dirname "$out")"
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
  env QT_QPA_PLATFORM=xcb ./build/osc/osc_snapshot "$out"
echo "$out"
