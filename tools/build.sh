#!/bin/bash
# Configures and builds one build: native (core, tests), win (the program
# and its tests), fuzz (the core's file readers under libFuzzer).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
case "$1" in
  native) cmake -S "$root" -B "$root/build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null ;;
  fuzz) cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPNB_FUZZ=ON >/dev/null ;;
  win) cmake -S "$root" -B "$root/build/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
         -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null ;;
  *) echo "usage: $0 native|win|fuzz" >&2; exit 2 ;;
esac
cmake --build "$root/build/$1"
