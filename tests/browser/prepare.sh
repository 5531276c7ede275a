#!/bin/bash
# Readies a work folder for a browser test: playwright-core from the npm
# registry installed there from tests/browser/package-lock.json (once per
# lock: later runs reuse it), chromium.mjs and the test's script beside it.
#   tests/browser/prepare.sh WORK-DIR TEST.mjs
# Exit 77 (skipped) when chromium, node or the npm registry is not there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$1" script="$2"
command -v chromium >/dev/null || [ -n "${CHROMIUM:-}" ] || { echo "SKIP: no chromium (Debian's chromium package)"; exit 77; }
command -v node >/dev/null && command -v npm >/dev/null || { echo "SKIP: no node and npm"; exit 77; }
mkdir -p "$work"
cp "$here/package.json" "$here/package-lock.json" "$work/"
if ! cmp -s "$here/package-lock.json" "$work/node_modules/.okom-lock" 2>/dev/null; then
  (cd "$work" && npm ci --no-audit --no-fund --loglevel=error) || { echo "SKIP: npm ci failed (no registry?)"; exit 77; }
  cp "$here/package-lock.json" "$work/node_modules/.okom-lock"
fi
cp "$here/chromium.mjs" "$script" "$work/"
