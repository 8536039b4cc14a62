#!/bin/bash
# Starts the Xvfb display and the Wine prefix that the Windows tests share,
# once per test run, and writes their environment to BUILD/wine-session.env.
#   wine-session.sh start BUILD   -> prepares both, keeps wineserver alive
#   wine-session.sh stop BUILD    -> stops both
set -u
cmd=$1
build=$(cd "$2" && pwd)
env_file=$build/wine-session.env
prefix=$build/wineprefix

stop() {
  if [ -f "$env_file" ]; then
    . "$env_file"
    WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1
    [ -n "${PNB_XVFB_PID:-}" ] && kill "$PNB_XVFB_PID" >/dev/null 2>&1
    rm -f "$env_file"
  fi
}

case "$cmd" in
  stop) stop; exit 0 ;;
  start) stop ;;
  *) echo "usage: $0 start|stop BUILD" >&2; exit 2 ;;
esac

# -displayfd picks a display number nobody uses and tells it on the pipe.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 display_num <"$fifo"
rm -f "$fifo"
if [ -z "${display_num:-}" ]; then
  echo "Xvfb did not start" >&2
  exit 1
fi

cat >"$env_file" <<ENV
export DISPLAY=:$display_num
export WINEPREFIX=$prefix
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES=winemenubuilder.exe=d
PNB_XVFB_PID=$xvfb_pid
ENV
. "$env_file"

if [ ! -f "$prefix/system.reg" ]; then
  wineboot -i >/dev/null 2>&1
  # No window manager runs on the virtual display: let Wine draw captions
  # and frames itself, so screenshots show what a user would see, and keep
  # its own tray window unmanaged, or each process's first removal of a
  # tray icon waits about two seconds for a manager that never answers.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  # The desktop process that wineboot started read the old settings; end
  # it, so the one started below reads the new ones.
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
fi
# Keep the server alive for the whole run: later process starts are fast.
wineserver -p >/dev/null 2>&1
wine cmd /c exit >/dev/null 2>&1
echo "Wine prefix $prefix on display :$display_num"
