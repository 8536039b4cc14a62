#!/bin/bash
# Configures and builds one of the two builds: native | win.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
case "$1" in
  native) cmake -S "$root" -B "$root/build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null ;;
  win) cmake -S "$root" -B "$root/build/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
         -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null ;;
  *) echo "usage: $0 native|win" >&2; exit 2 ;;
esac
cmake --build "$root/build/$1"
