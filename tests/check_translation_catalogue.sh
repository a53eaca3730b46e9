#!/usr/bin/env bash
# usage: check_translation_catalogue.sh LUPDATE CATALOGUE SOURCES_LIST [LUPDATE_OPTION...]
# Fails when the catalogue of interface texts is behind its sources: lupdate,
# run over a copy of it with the build's options, changes the copy.
set -euo pipefail
lupdate=$1 catalogue=$2 sources=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$catalogue" "$scratch/catalogue.ts"
"$lupdate" "$@" "@$sources" -ts "$scratch/catalogue.ts" > "$scratch/lupdate.log" 2>&1 || {
  cat "$scratch/lupdate.log"
  exit 1
}
if ! cmp -s "$catalogue" "$scratch/catalogue.ts"; then
  echo "The catalogue of interface texts is behind its sources: build the target update_translations."
  diff -u "$catalogue" "$scratch/catalogue.ts" || true
  exit 1
fi
echo "The catalogue holds the sources' texts."
