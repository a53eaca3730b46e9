#!/usr/bin/env bash
# Shows that the tests leave a developer's session alone. Makes a desktop-like
# session of its own, as a developer has one: a HOME with a data folder and
# settings, a session bus with an unlocked keyring holding an item, and a
# sound server. Then it lists the keyring's items (with their secrets), every
# file under HOME with its checksum, and the sound server's clients and
# modules; runs `ctest --preset ci` from a plain shell in that session; lists
# them all again and compares. Exits non-zero when anything changed.
#   tests/check_session_untouched.sh [<ctest argument>...]
# Needs a configured and built ci preset (cmake --preset ci && cmake --build --preset ci).
set -uo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${LUNAVENDREL_CHECK_SESSION:-} ]]; then
  export LUNAVENDREL_CHECK_SESSION=$(mktemp -d)
  session=$LUNAVENDREL_CHECK_SESSION
  mkdir -p "$session/home" && mkdir -m 0700 "$session/runtime"
  # The developer's own session: only HOME and the runtime folder are set,
  # as a login gives them; the XDG folders are HOME's defaults.
  export HOME=$session/home XDG_RUNTIME_DIR=$session/runtime
  unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME PULSE_SERVER DBUS_SESSION_BUS_ADDRESS
  mkdir -p "$HOME/.local/share/Lunavendrel" "$HOME/.config/Lunavendrel"
  echo "the developer's own data" > "$HOME/.local/share/Lunavendrel/kept.txt"
  echo "the developer's own settings" > "$HOME/.config/Lunavendrel/kept.conf"
  pulseaudio -n --exit-idle-time=-1 --use-pid-file=no --log-target=file:"$session/pulseaudio.log" \
    --load="module-null-sink sink_name=developer rate=44100 channels=2" \
    --load=module-native-protocol-unix &
  pulse=$!
  until [[ -S $XDG_RUNTIME_DIR/pulse/native ]]; do sleep 0.05; done
  dbus-run-session -- "$0" "$@"
  status=$?
  kill "$pulse"
  wait "$pulse"
  rm -rf "$session"
  exit "$status"
fi

session=$LUNAVENDREL_CHECK_SESSION
printf 'developer-password' | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
keyring=$!
trap 'kill "$keyring" 2>/dev/null; wait "$keyring" 2>/dev/null' EXIT

# Every item of every collection of the session's Secret Service: path,
# label, attributes and secret.
list_keyring() {
  /usr/bin/python3 - <<'EOF'
from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)

def call(path, interface, method, arguments=None, reply=None):
    return bus.call_sync("org.freedesktop.secrets", path, interface, method, arguments,
                         GLib.VariantType(reply) if reply else None, 0, -1, None).unpack()

def get(path, interface, name):
    return call(path, "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (interface, name)), "(v)")[0]

_, secrets_session = call("/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "OpenSession",
                          GLib.Variant("(sv)", ("plain", GLib.Variant("s", ""))), "(vo)")
for collection in sorted(get("/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "Collections")):
    print("collection", collection, get(collection, "org.freedesktop.Secret.Collection", "Label"))
    for item in sorted(get(collection, "org.freedesktop.Secret.Collection", "Items")):
        label = get(item, "org.freedesktop.Secret.Item", "Label")
        attributes = sorted(get(item, "org.freedesktop.Secret.Item", "Attributes").items())
        secret = call(item, "org.freedesktop.Secret.Item", "GetSecret", GLib.Variant("(o)", (secrets_session,)),
                      "((oayays))")[0]
        print("  item", item, repr(label), attributes, bytes(secret[2]))
EOF
}

# Every file, folder and link under HOME with its mode and size, and each
# file's checksum.
list_home() {
  (cd "$HOME" && find . -printf '%p %y %m %s %l\n' | sort && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}

# The server numbers its clients in turn, so the number of the last query
# here tells how many other clients have come since it started: none.
queries=0
list_sound_server() {
  pactl list short modules
  pactl list short sinks
  pactl list short sink-inputs
  local last
  last=$(pactl list short clients | awk '$3 == "pactl" {print $1}' | tail -n 1)
  queries=$((queries + 4))
  echo "clients other than these queries: $((last + 1 - queries))"
}

list_all() {
  echo "== keyring"; list_keyring
  echo "== home"; list_home
  echo "== sound server"; list_sound_server
}

for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.1
done
# An item the developer keeps, in the login keyring.
/usr/bin/python3 - <<'EOF'
from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)
service = "/org/freedesktop/secrets"
_, session = bus.call_sync("org.freedesktop.secrets", service, "org.freedesktop.Secret.Service", "OpenSession",
                           GLib.Variant("(sv)", ("plain", GLib.Variant("s", ""))), GLib.VariantType("(vo)"),
                           0, -1, None).unpack()
collection = bus.call_sync("org.freedesktop.secrets", service, "org.freedesktop.Secret.Service", "ReadAlias",
                           GLib.Variant("(s)", ("default",)), GLib.VariantType("(o)"), 0, -1, None).unpack()[0]
properties = {"org.freedesktop.Secret.Item.Label": GLib.Variant("s", "The developer's mail"),
              "org.freedesktop.Secret.Item.Attributes": GLib.Variant("a{ss}", {"service": "mail"})}
bus.call_sync("org.freedesktop.secrets", collection, "org.freedesktop.Secret.Collection", "CreateItem",
              GLib.Variant("(a{sv}(oayays)b)", (properties, (session, b"", b"hunter2", "text/plain"), True)),
              GLib.VariantType("(oo)"), 0, -1, None)
EOF

list_all > "$session/before.txt"
ctest --preset ci "$@"
tests_status=$?
list_all > "$session/after.txt"

echo "--- the developer's session before the tests"
cat "$session/before.txt"
if diff -u "$session/before.txt" "$session/after.txt"; then
  echo "The keyring, HOME and the sound server are unchanged (ctest exited with $tests_status)."
  exit 0
fi
echo "The tests changed the developer's session (ctest exited with $tests_status)."
exit 1
