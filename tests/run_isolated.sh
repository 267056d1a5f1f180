#!/usr/bin/env bash
# Runs one test program in a fresh temporary folder: its own settings store
# (XDG_CONFIG_HOME), its own folder for recordings (XDG_STATE_HOME), its own
# decode cache (XDG_CACHE_HOME), its own TMPDIR, and that folder as working
# directory so a data log with the default relative name lands there too.
set -euo pipefail
root=$(mktemp -d "${TMPDIR:-/tmp}/orux-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/config" "$root/state" "$root/cache" "$root/tmp" "$root/work"
export XDG_CONFIG_HOME="$root/config"
export XDG_STATE_HOME="$root/state"
export XDG_CACHE_HOME="$root/cache"
export TMPDIR="$root/tmp"
export ORUX_TEST_ROOT="$root"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd "$root/work"
"$@"
