#!/usr/bin/env bash
# A Qt Quick test runner fails each test function that prints a QML warning it
# does not expect, and passes the others; and every Quick test file of the tree
# waits for its window, since the engine drops the errors of bindings made
# while the file is still being made.
#   qml_warnings_fail.sh <runner> <qml import folder> <test file> <tests folder>
set -uo pipefail
runner=$1
imports=$2
file=$3
tests=$4
output=$("$runner" -import "$imports" -input "$file" 2>&1)
status=$?
echo "$output"
failed=0
# expect <PASS|FAIL!> <test function>
expect() {
  if ! grep -qE -- "^$1 +: ([a-z_]+::)?Warnings::$2\(\)" <<<"$output"; then
    echo "expected $2 to read $1"
    failed=1
  fi
}
expect 'FAIL!' test_referenceErrorFails
expect 'FAIL!' test_bindingLoopFails
expect 'FAIL!' test_typeErrorFails
expect PASS test_anExpectedWarningPasses
expect PASS test_noWarningPasses
if ((status == 0)); then
  echo "the runner passed a file whose tests print QML warnings"
  failed=1
fi
for test_file in $(grep -rL --include='tst_*.qml' 'when: windowShown' "$tests"); do
  echo "$test_file: its TestCase starts before the window shows (add 'when: windowShown')"
  failed=1
done
exit "$failed"
