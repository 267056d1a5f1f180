#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (AddressSanitizer
# and UndefinedBehaviorSanitizer, warnings as errors) and runs every test,
# the audio tests on a private PulseAudio and the player's loopback again
# on a private PipeWire;
# then runs the threaded audio and playback tests again under
# ThreadSanitizer; then builds the Release configuration scripts/run.sh
# uses and checks its install and its Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
# Clones of the repository beside each other share compiled objects.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp"

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORUX_SANITIZE=ON -DORUX_WERROR=ON -DORUX_BENCH=OFF
cmake --build build-test -j2
ctest --test-dir build-test --output-on-failure -j2 --timeout 600
# The output device's and the player's loopback once more on PipeWire's
# PulseAudio server, which most desktops run: every sample played must come
# back from the monitor, and the position must not run ahead of it.
# Sigtone's and the monitor's loopbacks stay off this pass: now and then the
# private PipeWire puts 256 frames of silence in place of the tone, keeping
# the timeline, while the client has seconds queued and receives no hole.
# The same server fault has hit the output loopback here once (a whole
# 256-frame period missing at a period boundary), so a test of this pass gets
# one second run; the PulseAudio pass above stays at one run.
ORUX_SOUND_SERVER=pipewire ctest --test-dir build-test -L audio \
  -R '^(audio_pulse_test|son_playback_pulse_tests|son_views_playback_tests)$' --output-on-failure --timeout 600 \
  --repeat until-pass:2

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORUX_TSAN=ON -DORUX_WERROR=ON -DORUX_BENCH=OFF
cmake --build build-tsan -j2 --target tsan_tests
ctest --test-dir build-tsan -L tsan --output-on-failure --timeout 600

# The same configuration as scripts/run.sh, so the two share one build.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORUX_TESTS=OFF -DORUX_BENCH=OFF
cmake --build build -j2
tests/run_isolated.sh bash "$PWD/tests/install/install_test.sh" "$PWD/build"
