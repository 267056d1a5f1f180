#!/usr/bin/env bash
# The private sound server of the audio tests: PulseAudio, or PipeWire with
# pipewire-pulse when ORUX_SOUND_SERVER=pipewire. Both serve the same
# protocol at the same address.
#
#   sound_server.sh start DIR   start it (stopping one left in DIR), wait until
#                               it answers, print its address for PULSE_SERVER
#   sound_server.sh stop DIR    stop it
set -euo pipefail
here=$(dirname "$0")
if [[ $# -ne 2 || ($1 != start && $1 != stop) ]]; then
  echo "usage: $0 start|stop DIR" >&2
  exit 2
fi
case ${ORUX_SOUND_SERVER:-pulseaudio} in
  pulseaudio) exec bash "$here/pulse_server.sh" "$@" ;;
  pipewire)
    command=$1
    dir=$2
    # shellcheck source=pipewire_server.sh
    source "$here/pipewire_server.sh"
    ;;
  *)
    echo "sound_server.sh: ORUX_SOUND_SERVER must be pulseaudio or pipewire" >&2
    exit 2
    ;;
esac
