#!/usr/bin/env bash
# Installs what is missing, builds the Release configuration and starts the
# main job. Until the analysis program exists that is the FFT benchmark
# summary.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORUX_TESTS=OFF
cmake --build build -j2
./build/bench/fft/fft_bench --benchmark_min_time=0.05
