#!/usr/bin/env bash
# Builds a release build of the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
lumetra_install_deps

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMETRA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

exe="$build/src/ui/lumetra-pc-tools"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a "$exe" "$@"
fi
exec "$exe" "$@"
