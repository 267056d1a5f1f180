#!/bin/bash
# Times `sfanalyze spectrum --out` over a collection of one-minute files:
# --jobs 2 against --jobs 1, and the time per file in a batch against a
# single run of one file. Usage:
#   bench/tools/sfanalyze_batch.sh [SFANALYZE] [FILES] [SECONDS]
# (defaults: build/tools/sfanalyze/sfanalyze, 200, 60). Needs sox. Works in
# a temporary folder (about 5.3 MB per file) that it removes at the end.
set -euo pipefail

sfanalyze=$(realpath "${1:-build/tools/sfanalyze/sfanalyze}")
files=${2:-200}
seconds=${3:-60}
options=(--lfft 1024 --shift 512 --window 2)

work=$(mktemp -d "${TMPDIR:-/tmp}/sfanalyze-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

# One recording copied: every file is read in full, and all of them sit in
# the page cache, so the figures are the analysis, not the disk.
sox -n -r 44100 -c 1 -b 16 "$work/source.wav" synth "$seconds" pinknoise vol 0.5
mkdir "$work/in"
for ((i = 0; i < files; i++)); do
    cp "$work/source.wav" "$(printf '%s/in/r%04d.wav' "$work" "$i")"
done
ls "$work"/in/*.wav > "$work/list"
cat "$work"/in/*.wav > /dev/null

calc() { awk "BEGIN { print $1 }"; }
# "real cpu" seconds of a command: wall-clock time, and user + system time
# of it and its children (the figure a busy machine does not change much).
TIMEFORMAT='%R %U %S'
timed() { { time "$@" > /dev/null 2>&1; } 2>&1 | awk '{ print $1, $2 + $3 }'; }

batch() { # jobs -> "real cpu"
    rm -rf "$work/out"
    local times
    times=$(timed "$sfanalyze" spectrum --files-from "$work/list" "${options[@]}" --jobs "$1" --out "$work/out")
    [ "$(ls "$work/out" | wc -l)" -eq "$files" ] || { echo "missing results" >&2; exit 1; }
    echo "$times"
}

singles() { # 20 runs over one file each -> "real cpu"
    timed bash -c 'for ((i = 0; i < 20; i++)); do "$0" spectrum "$1" "${@:2}"; done' \
        "$sfanalyze" "$work/in/r0000.wav" "${options[@]}"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
read -r one oneCpu <<< "$(batch 1)"
read -r two twoCpu <<< "$(batch 2)"
read -r runs runsCpu <<< "$(singles)"
printf 'files: %d of %d s, 44.1 kHz mono 16-bit\n' "$files" "$seconds"
printf -- '--jobs 1: %.2f s, CPU %.2f s (%.1f ms per file)\n' "$one" "$oneCpu" "$(calc "$oneCpu * 1000 / $files")"
printf -- '--jobs 2: %.2f s, CPU %.2f s (%.1f ms per file)\n' "$two" "$twoCpu" "$(calc "$twoCpu * 1000 / $files")"
printf 'speed-up --jobs 2 / --jobs 1: %.2f\n' "$(calc "$one / $two")"
printf 'single run of one file: %.1f ms, CPU %.1f ms\n' "$(calc "$runs * 50")" "$(calc "$runsCpu * 50")"
printf 'CPU per file, batch (--jobs 1) minus single run: %+.1f ms\n' \
    "$(calc "($oneCpu / $files - $runsCpu / 20) * 1000")"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
