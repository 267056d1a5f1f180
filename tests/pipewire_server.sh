# shellcheck shell=bash
# A private PipeWire with its PulseAudio server (pipewire-pulse) for the audio
# tests: its own D-Bus session and runtime folder, one null sink at 44100 Hz,
# and the graph's clock forced to that rate so that nothing is resampled and
# a loopback stays bit-exact. Started and stopped like pulse_server.sh's.
# Sourced by sound_server.sh, which has checked the arguments and set
# command and dir.

setup_env() {
  export HOME="$dir/home"
  export XDG_CONFIG_HOME="$dir/home/.config"
  export XDG_RUNTIME_DIR="$dir/runtime"
  export PIPEWIRE_RUNTIME_DIR="$dir/runtime"
  # The clients find the server through the same address as PulseAudio's.
  export PULSE_SERVER="unix:$dir/native"
  unset DISPLAY WAYLAND_DISPLAY PULSE_COOKIE DBUS_SESSION_BUS_ADDRESS PIPEWIRE_REMOTE
}

stop_server() {
  local pidfile="$dir/pipewire.pid" pid
  [[ -f $pidfile ]] || return 0
  pid=$(<"$pidfile")
  # The session and its three daemons share one process group.
  if [[ $pid =~ ^[0-9]+$ ]] && kill -0 -- "-$pid" 2>/dev/null; then
    kill -TERM -- "-$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 -- "-$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile"
}

start_server() {
  stop_server
  rm -rf "$dir/home" "$dir/runtime" "$dir/native" "$dir/server.log"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  # The session manager and the PulseAudio server connect to PipeWire once
  # its socket is there.
  setsid dbus-run-session -- bash -c 'pipewire &
    for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/pipewire-0 ]] && break; sleep 0.05; done
    wireplumber & pipewire-pulse & wait' </dev/null >>"$dir/server.log" 2>&1 &
  echo $! >"$dir/pipewire.pid"
  ln -s "$XDG_RUNTIME_DIR/pulse/native" "$dir/native"
  for _ in $(seq 100); do
    if pactl info >/dev/null 2>&1; then
      # Described as PulseAudio describes its null sink, so that tests see one device list.
      pactl load-module module-null-sink sink_name=null format=s16le rate=44100 channels=2 \
        "sink_properties=\"device.description='Null Output'\"" >/dev/null
      pw-metadata -n settings 0 clock.force-rate 44100 >/dev/null
      # The defaults can be set once the session manager runs.
      for _ in $(seq 100); do
        if pactl set-default-sink null 2>/dev/null && pactl set-default-source null.monitor 2>/dev/null; then
          echo "$PULSE_SERVER"
          return 0
        fi
        sleep 0.1
      done
      break
    fi
    sleep 0.1
  done
  echo "pipewire_server.sh: the server in $dir does not answer" >&2
  tail -n 20 "$dir/server.log" >&2 || true
  stop_server
  return 1
}

setup_env
if [[ $command == start ]]; then start_server; else stop_server; fi
