#!/bin/bash
# Checks that every room of src/ includes only itself and the rooms below
# it, in this order from the bottom up.
set -u
cd "$(dirname "$0")/../src"
rooms=(platform notes schedule settings mail ui display editor parameters app)
status=0
for i in "${!rooms[@]}"; do
  room=${rooms[$i]}
  allowed=("${rooms[@]:0:$((i + 1))}")
  while IFS= read -r line; do
    target=${line#*#include \"}
    target=${target%%/*}
    case " ${rooms[*]} " in *" $target "*) ;; *) continue ;; esac
    case " ${allowed[*]} " in
      *" $target "*) ;;
      *) echo "${line%%:*}: $room includes $target, a room above it"; status=1 ;;
    esac
  done < <(grep -rn '#include "' "$room" 2>/dev/null)
done
exit $status
