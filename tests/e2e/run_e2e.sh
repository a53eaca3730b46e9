#!/usr/bin/env bash
# Runs one end-to-end flow file against the real app: an X server of its own
# (Xvfb) and the AT-SPI accessibility bus on the test's own session (with its
# keyring and sound server, tests/support/test_session.sh), then the flows
# with Debian's Python, which has pyatspi.
#   run_e2e.sh <lunavendrel binary> <flow file>
set -euo pipefail
binary=$1
flows=$2

if [[ -z ${LUNAVENDREL_TEST_SESSION:-} ]]; then
  exec "$(dirname "$0")/../support/test_session.sh" -- "$0" "$@"
fi

scratch=$(mktemp -d)
pids=()
clean_up() {
  local status=$?
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if ((status != 0)); then
    for log in "$scratch"/*.log; do echo "--- $(basename "$log") ---"; cat "$log"; done
  fi
  rm -rf "$scratch"
}
trap clean_up EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
exec {display_fd}<> <(:)
# -noreset: the bus launcher's short X connection must not reset the server.
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 30 -u "$display_fd" display_number
export DISPLAY=":$display_number"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/atspi.log" 2>&1 &
pids+=($!)
# The bus launcher owns org.a11y.Bus once the accessibility bus is up.
for _ in $(seq 300); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
      string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"; then
    break
  fi
  sleep 0.1
done

export PYTHONPATH="$(dirname "$0")${PYTHONPATH:+:$PYTHONPATH}"
unset QT_QPA_PLATFORM
/usr/bin/python3 "$flows" "$binary"
