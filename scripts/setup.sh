#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need.
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git ccache
  qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core
  libpulse-dev pulseaudio pulseaudio-utils
  pipewire pipewire-pulse wireplumber dbus
  libfftw3-dev libkissfft-dev libsndfile1-dev flac
  libgtest-dev libgmock-dev libbenchmark-dev
  sox locales
  xvfb xauth x11-utils
  desktop-file-utils shared-mime-info file dpkg-dev
  pybind11-dev python3-dev python3-numpy python3-pytest python3-scipy
  python3-dask python3-distributed python3-pandas python3-soundfile
)
# Further packages a script needs for itself (clang for fuzzing, espeak-ng
# for the screenshots).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
