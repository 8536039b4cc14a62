#!/bin/bash
# The end-to-end checks at 150 % and 125 %: the test prefix's display scale
# is set, the Wine server restarted to take it, the scaled test run, and the
# prefix put back to 96 DPI whatever happened.
# usage: scaled_display_test.sh PNB_E2E_TESTS_EXE
set -u
exe=$1
# The build's own Wine prefix and display, as every Windows test uses.
session=$(dirname "$exe")
while [ ! -f "$session/wine-session.env" ] && [ "$session" != / ]; do session=$(dirname "$session"); done
if [ ! -f "$session/wine-session.env" ]; then
  echo "No Wine session for this build: run tests/support/wine-session.sh start BUILD-DIR first" >&2
  exit 1
fi
. "$session/wine-session.env"
scale() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
}
trap 'scale 96' EXIT
trap 'exit 1' INT TERM  # a test run stopped from outside still puts the scale back
status=0
for dpi in 144 120; do
  scale $dpi
  PNB_SCALED_DPI=$dpi wine "$exe" --gtest_brief=1 --gtest_filter='Display.AtTheScreensScale*' || status=1
done
exit $status
