#!/bin/sh
# Runs a Windows test binary under the build directory's own Wine prefix and
# Xvfb display, which ./test prepares (tests/support/wine-session.sh).
# Never touches the user's own prefix or display.
build_dir=${PNB_BUILD_DIR:-$(pwd)}
while [ ! -f "$build_dir/wine-session.env" ] && [ "$build_dir" != / ]; do
  build_dir=$(dirname "$build_dir")
done
if [ ! -f "$build_dir/wine-session.env" ]; then
  echo "No Wine session for this build: run tests/support/wine-session.sh start BUILD-DIR first" >&2
  exit 1
fi
. "$build_dir/wine-session.env"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d}
exec wine "$@"
