#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS]
# Builds the fuzz targets with clang (AddressSanitizer, UndefinedBehavior-
# Sanitizer, libFuzzer) in build-fuzz and runs each for SECONDS (default 60),
# one after another, starting from the seeds and saved findings in fuzz/.
# New interesting inputs go to build-fuzz/corpus/<target>, crashes, leaks,
# timeouts and out-of-memory inputs to build-fuzz/findings/<target>. Prints
# executions and findings per target; exits 1 when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

bash scripts/setup.sh clang libclang-rt-14-dev
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$PWD")}" CCACHE_NOHASHDIR=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORUX_FUZZ=ON -DORUX_SANITIZE=ON -DORUX_TESTS=OFF -DORUX_BENCH=OFF >/dev/null
targets=()
for dir in fuzz/*/corpus; do
  targets+=("$(basename "$(dirname "$dir")")")
done
cmake --build build-fuzz -j2 --target "${targets[@]/#/fuzz_}"

# The fuzzers write their temporary files and settings into a scratch folder.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orux-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config" "$scratch/tmp"

total=0
found=0
report=()
for name in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$name"
  findings="build-fuzz/findings/$name"
  mkdir -p "$corpus" "$findings"
  seeds=("fuzz/$name/corpus")
  [ -d "fuzz/$name/regressions" ] && seeds+=("fuzz/$name/regressions")
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$PWD/$findings/")
  for dict in fuzz/"$name"/*.dict; do
    [ -e "$dict" ] && options+=(-dict="$dict")
  done
  log="build-fuzz/findings/$name.log"
  touch "$scratch/start"
  echo "== $name ($seconds s)"
  status=0
  XDG_CONFIG_HOME="$scratch/config" TMPDIR="$scratch/tmp" \
    "build-fuzz/fuzz/fuzz_$name" "${options[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  runs="${runs:-0}"
  crashes=$(find "$findings" -type f -newer "$scratch/start" | wc -l)
  if [ "$status" -ne 0 ] && [ "$crashes" -eq 0 ]; then
    crashes=1 # the fuzzer failed without saving an input; its log tells why
  fi
  total=$((total + runs))
  found=$((found + crashes))
  report+=("$(printf '%-16s %12s executions %4s findings' "$name" "$runs" "$crashes")")
  [ "$crashes" -eq 0 ] || echo "   see $log and $findings"
done

echo
printf '%s\n' "${report[@]}"
printf '%-16s %12s executions %4s findings\n' total "$total" "$found"
[ "$found" -eq 0 ]
