#!/bin/bash
# Configures and builds one build: native (core, tests), win (the program
# and its tests), fuzz (the core's file readers under libFuzzer), installer
# (the win build, then its setup program with NSIS; the setup program's path
# is the last line printed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
case "$1" in
  native) cmake -S "$root" -B "$root/build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null ;;
  fuzz) cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPNB_FUZZ=ON >/dev/null ;;
  win) cmake -S "$root" -B "$root/build/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
         -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null ;;
  installer)
    "$0" win
    cmake --build "$root/build/win" --target installer
    setup=$(sed -n 's/^PNB_SETUP_EXE:INTERNAL=//p' "$root/build/win/CMakeCache.txt")
    [ -n "$setup" ] && [ -f "$setup" ] || { echo "no setup program: is makensis installed?" >&2; exit 1; }
    echo "$setup"
    exit 0 ;;
  *) echo "usage: $0 native|win|fuzz|installer" >&2; exit 2 ;;
esac
cmake --build "$root/build/$1"
