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
sox -n -r 44100 -c 1 -b 16 "$work/source.wav" synth "$seconds" pinknoise vol 0.3 sine 1000 vol 0.3
mkdir "$work/in"
for ((i = 0; i < files; i++)); do
    cp "$work/source.wav" "$(printf '%s/in/r%04d.wav' "$work" "$i")"
done
ls "$work"/in/*.wav > "$work/list"
cat "$work"/in/*.wav > /dev/null

now() { date +%s.%N; }
calc() { awk "BEGIN { print $1 }"; }

batch() { # jobs -> seconds
    rm -rf "$work/out"
    local start end
    start=$(now)
    "$sfanalyze" spectrum --files-from "$work/list" "${options[@]}" --jobs "$1" --out "$work/out" 2>/dev/null
    end=$(now)
    [ "$(ls "$work/out" | wc -l)" -eq "$files" ] || { echo "missing results" >&2; exit 1; }
    calc "$end - $start"
}

single() { # seconds for one run over one file, the mean of 20
    local start end
    start=$(now)
    for ((i = 0; i < 20; i++)); do
        "$sfanalyze" spectrum "$work/in/r0000.wav" "${options[@]}" > /dev/null
    done
    end=$(now)
    calc "($end - $start) / 20"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
one=$(batch 1)
two=$(batch 2)
run=$(single)
printf 'files: %d of %d s, 44.1 kHz mono 16-bit\n' "$files" "$seconds"
printf -- '--jobs 1: %.2f s (%.1f ms per file)\n' "$one" "$(calc "$one * 1000 / $files")"
printf -- '--jobs 2: %.2f s (%.1f ms per file)\n' "$two" "$(calc "$two * 1000 / $files")"
printf 'speed-up --jobs 2 / --jobs 1: %.2f\n' "$(calc "$one / $two")"
printf 'single run of one file: %.1f ms; a file in the batch (--jobs 1) takes %+.1f ms more\n' \
    "$(calc "$run * 1000")" "$(calc "($one / $files - $run) * 1000")"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
