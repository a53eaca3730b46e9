#!/usr/bin/env bash
# The installed app on the command line: --help and --version answer on
# standard output and exit 0; a wrong option and a failure while running
# write the error line on standard error, and standard output stays empty.
set -euo pipefail
prefix=$1 version=$2
app=$prefix/bin/lunavendrel
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the app; its exit status, standard output and standard error land in
# $status, $work/out and $work/err.
run() {
    status=0
    "$app" "$@" > "$work/out" 2> "$work/err" || status=$?
}
fail() {
    echo "$*"
    echo "--- standard output ---"; cat "$work/out"
    echo "--- standard error ---"; cat "$work/err"
    exit 1
}

for option in --help -h; do
    run "$option"
    ((status == 0)) || fail "$option exited with $status"
    [[ ! -s $work/err ]] || fail "$option wrote on standard error"
    grep -q "^Usage: $app \[options\]$" "$work/out" || fail "$option: no usage line"
    # Every option with its description.
    for line in '-h, --help ' '--version ' '--data-dir <DIR> ' '--screenshot <FILE> ' '--after <SECONDS> ' \
        '--services-config <FILE> ' '--device <CLASS> ' '--print-first-frame '; do
        grep -qF -- "$line" "$work/out" || fail "$option does not list $line"
    done
done

run --version
((status == 0)) || fail "--version exited with $status"
[[ $(cat "$work/out") == "Lunavendrel $version" && ! -s $work/err ]] || fail "--version"

# A wrong option, alone or beside --help.
for arguments in --bogus "--help --bogus" "--device tiny" "--after soon"; do
    read -ra words <<< "$arguments"
    run "${words[@]}"
    ((status == 2)) || fail "$arguments exited with $status"
    [[ ! -s $work/out ]] || fail "$arguments wrote on standard output"
    errors=$(cat "$work/err"; echo .)
    [[ ${errors%.} == $'\n❌ Error: '*$'\n\n' ]] || fail "$arguments: no error line"
done
[[ ${errors%.} == $'\n❌ Error: --after takes a number of seconds, not “soon”.\n\n' ]] || fail "the error line"

# A store that cannot be opened and a settings file that cannot be read: the
# app runs on, with an error line for the store and a warning of
# lunavendrel.settings for the settings, both on standard error; the rules
# switch the warning off and leave the error line.
mkdir -p "$work/data/Library/Application Support/LunavendrelDataModel.sqlite" "$work/data/Library/Preferences"
echo '{ not json' > "$work/data/Library/Preferences/settings.json"
store_error="❌ Error: The store “LunavendrelDataModel.sqlite” could not be loaded"
settings_warning="lunavendrel.settings: The settings file settings.json cannot be read; it is left as it is."
for rules in "" "lunavendrel.settings.warning=false"; do
    rm -f "$work/window.png"
    QT_LOGGING_RULES=$rules run --data-dir "$work/data" --screenshot "$work/window.png" --after 0.2
    ((status == 0)) || fail "the app exited with $status"
    [[ -s $work/window.png ]]
    [[ ! -s $work/out ]] || fail "the app wrote on standard output"
    grep -qF "$store_error" "$work/err" || fail "no store error line"
    if [[ -z $rules ]]; then
        grep -qxF "$settings_warning" "$work/err" || fail "no settings warning"
    elif grep -qF "$settings_warning" "$work/err"; then
        fail "$rules left the settings warning on"
    fi
done
