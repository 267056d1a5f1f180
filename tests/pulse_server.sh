#!/usr/bin/env bash
# A private PulseAudio server for the audio tests: one null sink on a unix
# socket in a folder of its own, with no system daemon, no D-Bus, no
# autospawn, no real-time scheduling and no stored state.
#
#   pulse_server.sh start DIR   start it (stopping one left in DIR), wait until
#                               it answers, print its address for PULSE_SERVER
#   pulse_server.sh stop DIR    stop it
#
# The sink never rewinds what it has already mixed, so its monitor source
# records exactly the samples played into it, the first ones included.
set -euo pipefail

usage() {
  echo "usage: $0 start|stop DIR" >&2
  exit 2
}

[[ $# -eq 2 ]] || usage
command=$1
dir=$2

# Everything the server and pactl look at lives below dir.
setup_env() {
  export HOME="$dir/home"
  export XDG_CONFIG_HOME="$dir/home/.config"
  export XDG_RUNTIME_DIR="$dir/runtime"
  export PULSE_RUNTIME_PATH="$dir/runtime"
  export PULSE_STATE_PATH="$dir/state"
  export PULSE_SERVER="unix:$dir/native"
  # An address that cannot answer keeps the server off any real bus.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-dbus"
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/no-dbus"
  unset DISPLAY WAYLAND_DISPLAY PULSE_COOKIE
}

# True while pid runs; a daemon that has exited may linger as a zombie until
# whoever adopted it reaps it.
alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) } # the state follows the command name in parentheses
  [[ ${stat%% *} != Z ]]
}

stop_server() {
  local pidfile="$dir/runtime/pid" pid
  [[ -f $pidfile ]] || return 0
  pid=$(<"$pidfile")
  if [[ $pid =~ ^[0-9]+$ ]] && alive "$pid"; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      alive "$pid" || break
      sleep 0.1
    done
    alive "$pid" && kill -KILL "$pid" 2>/dev/null
  fi
  rm -f "$pidfile"
}

start_server() {
  stop_server
  rm -rf "$dir/home" "$dir/runtime" "$dir/state" "$dir/native" "$dir/server.log"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$PULSE_STATE_PATH"
  chmod 700 "$XDG_RUNTIME_DIR"
  if [[ $(id -u) -eq 0 ]]; then
    echo "pulse_server.sh: warning: running the test sound server as root" >&2
  fi
  pulseaudio -n --daemonize=yes --use-pid-file=yes --system=no \
    --exit-idle-time=-1 --disallow-exit=yes --realtime=no --high-priority=no \
    --disable-shm=yes --log-target="file:$dir/server.log" \
    -L "module-null-sink sink_name=null format=s16le rate=44100 channels=2 norewinds=1" \
    -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1"
  for _ in $(seq 100); do
    if pactl info >/dev/null 2>&1; then
      pactl set-default-sink null
      pactl set-default-source null.monitor
      echo "$PULSE_SERVER"
      return 0
    fi
    sleep 0.1
  done
  echo "pulse_server.sh: the server in $dir does not answer" >&2
  [[ -f $dir/server.log ]] && tail -n 20 "$dir/server.log" >&2
  stop_server
  return 1
}

setup_env
case $command in
  start) start_server ;;
  stop) stop_server ;;
  *) usage ;;
esac
