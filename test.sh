#!/usr/bin/env bash
# Builds with warnings as errors and the address and undefined-behaviour sanitizers, then runs
# every test offscreen with settings, ports and files in a temporary folder.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
lumetra_install_deps

build=${LUMETRA_BUILD_DIR:-build/test}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLUMETRA_WERROR=ON -DLUMETRA_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/tmp" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" TMPDIR="$scratch/tmp"
export XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"

# A full run (no ctest arguments) ends with a short fuzzing of the file loaders.
if [ $# -eq 0 ]; then
  scripts/fuzz.sh "$build-fuzz" "$scratch"
fi
