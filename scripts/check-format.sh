#!/bin/sh
# The tree's C++ sources in the style .clang-format gives, or the files that
# are not, with the lines clang-format would change. With --fix they are
# rewritten instead (make format). The layer check's fixture keeps its
# faults as written.
set -eu
tree=${1:-.}
mode=${2:-}
cd "$tree"
if git rev-parse --git-dir >/dev/null 2>&1; then
    list=$(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.c' | grep -v '^tests/layers/fixture/' || true)
else
    list=$(find . -path ./build -prune -o -path ./tests/layers/fixture -prune -o \
        \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.c' \) -type f -print | sed 's|^\./||')
fi
if [ "$mode" = --fix ]; then
    echo "$list" | xargs clang-format -i
    exit 0
fi
# Out-of-style lines are warnings; a failure of clang-format itself (a file
# it cannot read, a broken .clang-format) must not pass for a clean tree.
if ! found=$(echo "$list" | xargs clang-format --dry-run 2>&1); then
    printf '%s\n' "$found" | head -60 >&2
    echo "clang-format could not check the sources" >&2
    exit 1
fi
bad=$(printf '%s\n' "$found" | grep -c 'warning:' || true)
if [ "$bad" -gt 0 ]; then
    printf '%s\n' "$found" | head -60 >&2
    echo "$bad place(s) differ from .clang-format: run make format" >&2
    exit 1
fi
echo "every source is in the tree's style"
