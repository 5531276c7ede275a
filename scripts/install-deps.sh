#!/bin/bash
# Installs the Debian packages the build and the tests need, when missing.
# Runs as root, non-interactively; does nothing when all are present.
set -euo pipefail
packages=(cmake make g++ googletest libgtest-dev libbenchmark-dev clang clang-format
          g++-mingw-w64-i686 wine wine32:i386 xvfb xserver-xephyr xauth hamradio-files
          imagemagick x11-utils libclang-rt-14-dev
          zip unzip help2man dpkg-dev nlohmann-json3-dev
          python3-jsonschema chromium
          libcli11-dev libcpp-httplib-dev libsqlite3-dev libsqlitecpp-dev libsodium-dev libzip-dev
          sqlite3 emscripten lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${missing[*]} (run as root to install them)" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
