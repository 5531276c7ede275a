#!/bin/bash
# Writes the package's changelog.gz in Debian's format from CHANGELOG.md:
# one entry per released version ("## [X] - YYYY-MM-DD"), newest first,
# dated at midnight UTC of its day; the changes not yet released go into
# the entry of the version being built, which carries them. The text is
# CHANGELOG.md's: "### Added" becomes "  [ Added ]", "- " a "  * " item.
#   packaging/debian-changelog.sh CHANGELOG.md VERSION MAINTAINER OUT.gz
set -euo pipefail
changelog="$1" version="$2" maintainer="$3" out="$4"
mkdir -p "$(dirname "$out")"
LC_ALL=C awk -v current="$version" -v maintainer="$maintainer" '
  function close_entry() {
    if (entry != "") {
      printf "\n -- %s  %s\n\n", maintainer, stamp
    }
    entry = ""
  }
  function open_entry(v, day,   cmd) {
    close_entry()
    cmd = "date -u -R -d " day
    cmd | getline stamp
    close(cmd)
    entry = v
    printf "okom-tools (%s) unstable; urgency=medium\n", v
    if (v == current && pending != "") printf "%s", pending
  }
  # Debian wants lines of at most 80 columns: a longer one goes on under
  # its item.
  function wrapped(text,   out, cut) {
    out = ""
    while (length(text) > 80) {
      cut = 80
      while (cut > 6 && substr(text, cut, 1) != " ") cut--
      if (cut <= 6) break
      out = out substr(text, 1, cut - 1) "\n"
      text = "    " substr(text, cut + 1)
    }
    return out text "\n"
  }
  /^## \[Unreleased\]/ { section = "pending"; next }
  /^## \[/ {
    v = $2; gsub(/[\[\]]/, "", v); day = $4
    section = "released"
    open_entry(v, day)
    next
  }
  section == "" { next }
  /^### / { line = "\n  [ " substr($0, 5) " ]\n"; }
  /^- / { line = wrapped("  * " substr($0, 3)) }
  /^  / { line = wrapped("  " $0) }
  /^$/ { next }
  !/^(### |- |  )/ { line = wrapped("  " $0) }
  {
    if (section == "pending") pending = pending line
    else printf "%s", line
  }
  END { close_entry() }
' "$changelog" | gzip -9n >"$out"
