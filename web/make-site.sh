#!/bin/bash
# Writes the static site of the browser page: the page, its style and
# script as they are; the module with the worker's script wrapped in one
# function (okom-score.js), which the page starts as a worker from a Blob
# URL, since a page opened from a disk may start no worker from a file;
# the country file as a script (a page from a disk cannot fetch it).
#   web/make-site.sh MODULE.js PAGE-DIR CTY.DAT SITE-DIR
set -euo pipefail
module="$1" page="$2" cty="$3" site="$4"
mkdir -p "$site"
stage="$(mktemp -d "$site/.site.XXXXXX")"
trap 'rm -rf "$stage"' EXIT
cp "$page/index.html" "$page/okom-web.css" "$page/okom-web.js" "$stage/"
{
  echo "// okom-score compiled to WebAssembly, and the worker that runs it (web/worker.js)."
  echo "function okomScoreWorker() {"
  cat "$module" "$page/worker.js"
  echo "}"
} >"$stage/okom-score.js"
{
  echo "// The country file the page scores with unless the user picks another: $(basename "$cty")."
  printf 'var okomCountryFile = { name: "cty.dat", base64: "'
  base64 -w0 "$cty"
  printf '" };\n'
} >"$stage/cty-dat.js"
chmod 0644 "$stage"/*
mv "$stage"/* "$site/"
