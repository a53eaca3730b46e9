#!/usr/bin/env bash
# The test session's own sound server: PulseAudio with one null sink, on the
# session's runtime folder. test_session.sh starts it for every test command;
# a flow that ends and starts it again (as an upgrade, a crash or a restart of
# the desktop's server does) uses the same two commands.
#   sound_server.sh start   returns once the server accepts clients
#   sound_server.sh stop    returns once the server has ended
set -uo pipefail
runtime=$XDG_RUNTIME_DIR/pulse
case ${1:-} in
  start)
    # Its socket comes last, once the sinks are there. A second start while
    # one runs fails: the pid file is the server's own lock.
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=yes \
      --log-target=newfile:"${LUNAVENDREL_TEST_SESSION:-$XDG_RUNTIME_DIR}/pulseaudio.log" \
      --load="module-null-sink sink_name=test_null rate=44100 channels=2" \
      --load=module-always-sink \
      --load=module-native-protocol-unix </dev/null >/dev/null 2>&1 &
    pid=$!
    until [[ -S $runtime/native ]] && pactl info >/dev/null 2>&1; do
      kill -0 "$pid" 2>/dev/null || { echo "The sound server did not start." >&2; exit 1; }
      sleep 0.01
    done
    ;;
  stop)
    pid=$(cat "$runtime/pid" 2>/dev/null) || exit 0
    kill "$pid" 2>/dev/null || exit 0
    # Ended once it is gone or only waits for its parent to collect it.
    while [[ -r /proc/$pid/stat ]] && [[ $(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null) != Z ]]; do
      sleep 0.01
    done
    ;;
  *)
    echo "usage: sound_server.sh start|stop" >&2
    exit 2
    ;;
esac
