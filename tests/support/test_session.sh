#!/usr/bin/env bash
# Runs one test command in a desktop session of its own, so that no test
# reaches the session of whoever started it: a scratch HOME with its own XDG
# folders, runtime folder and temporary folder, a private session bus with an
# unlocked keyring of its own (scripts/in-test-session), and a private sound
# server with a null sink. Every test CTest knows goes through here
# (cmake/LunavendrelTesting.cmake).
#   test_session.sh [--no-sound-server] -- <command> [<argument>...]
# The scratch folder goes when the command passes. When it fails, the folder
# stays, with what the test left in it, and its path is printed.
set -uo pipefail
sound_server=1
while [[ $# -gt 0 && $1 != -- ]]; do
  case $1 in
    --no-sound-server) sound_server=0 ;;
    *) echo "test_session.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
shift

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lunavendrel-test.XXXXXX") || exit 1
mkdir -p "$scratch"/{home,config,data,cache,state,tmp}
mkdir -m 0700 "$scratch/runtime"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data \
  XDG_CACHE_HOME=$scratch/cache XDG_STATE_HOME=$scratch/state XDG_RUNTIME_DIR=$scratch/runtime \
  TMPDIR=$scratch/tmp
export XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_DIRS=/etc/xdg
export LUNAVENDREL_TEST_SESSION=$scratch
# Nothing of the caller's session: its buses, displays, keyring and sound server.
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY XAUTHORITY GNOME_KEYRING_CONTROL SSH_AUTH_SOCK \
  PULSE_RUNTIME_PATH PULSE_COOKIE PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR AT_SPI_BUS_ADDRESS
# A client never starts a sound server of its own: it would outlive the test.
mkdir -p "$XDG_CONFIG_HOME/pulse"
echo "autospawn = no" > "$XDG_CONFIG_HOME/pulse/client.conf"
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native

if ((sound_server)); then
  "$(dirname "$0")/sound_server.sh" start || exit 1
fi

dbus-run-session -- "$(dirname "$0")/../../scripts/in-test-session" "$@"
status=$?

if ((sound_server)); then
  # The server writes into the scratch folder until it has ended; a flow
  # may have started it anew, so it is found by its pid file.
  "$(dirname "$0")/sound_server.sh" stop
  wait
fi
if ((status == 0)); then
  rm -rf "$scratch"
else
  echo "The test's scratch session stays for a look: $scratch"
fi
exit "$status"
