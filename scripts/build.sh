#!/bin/bash
# cmake --build with the lines a person needs: what is compiled and linked,
# warnings and errors, not the "Built target" line of every target that was
# already up to date. Exits with cmake's status.
#   scripts/build.sh DIR [cmake --build options]
set -u
dir="$1"
shift
cmake --build "$dir" "$@" 2>&1 |
  { grep --line-buffered -v -e '^\[ *[0-9]*%\] Built target ' \
      -e '^Consolidate compiler generated dependencies of target '; true; }
exit "${PIPESTATUS[0]}"
