#!/usr/bin/env bash
# Installs what is missing, builds the Release configuration and starts the
# analysis program OruxSon on a sound file (the one given, else the short
# demo recording the build makes) with its waveform, sonagram and spectrum
# windows over the whole of it, tiled. Without a display it runs on a
# virtual X display (Xvfb), saves a screenshot of the main window once the
# file is open, prints the screenshot's path and ends.
#
#   bash scripts/run.sh [SOUNDFILE]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORUX_TESTS=OFF -DORUX_BENCH=OFF
cmake --build build -j2 --target OruxSon OruxSon_demo

sound=$(realpath -m "${1:-build/son/app/demo.wav}")
# The program writes its data log (DataLog.txt) into the working folder.
cd build
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./son/app/OruxSon --waveform --sonagram --spectrum "$sound"
fi
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
  ./son/app/OruxSon --screenshot "$root/build/OruxSon-screenshot.png" --waveform --sonagram --spectrum "$sound"
