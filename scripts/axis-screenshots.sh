#!/usr/bin/env bash
# Saves screenshots of the main window at scales 1, 1.5 and 2
# (QT_SCALE_FACTOR) with a spoken sentence open in the head bar and in a
# waveform, a sonagram and a spectrum window side by side, to check by eye
# that every axis label reads whole, no trace shows stripes and the cursor
# sits on the trace. Builds the Release configuration like scripts/run.sh
# and runs on a virtual X display (Xvfb); prints the screenshots' paths.
#
#   bash scripts/axis-screenshots.sh [OUTDIR]     (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/setup.sh espeak-ng
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORUX_TESTS=OFF -DORUX_BENCH=OFF
cmake --build build -j2 --target OruxSon

out=$(realpath -m "${1:-build/screenshots}")
mkdir -p "$out"
speech="$out/speech.wav"
espeak-ng -w "$speech" "Every axis label of the waveform reads whole, at one scale and at two."

# The data log lands in the working folder; settings go to a folder of
# their own, so the user's are neither read nor changed.
cd "$root/build"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
for scale in 1 1.5 2; do
  QT_SCALE_FACTOR=$scale xvfb-run --auto-servernum \
    --server-args="-screen 0 $(awk "BEGIN { print 1280 * $scale }")x$(awk "BEGIN { print 800 * $scale }")x24" \
    ./son/app/OruxSon --screenshot "$out/OruxSon-scale$scale.png" --waveform --sonagram --spectrum "$speech"
done
