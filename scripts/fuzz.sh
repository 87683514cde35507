#!/usr/bin/env bash
# Builds the file-loader fuzz targets with clang in their own build folder and runs each for a
# bounded time from the seed corpus. Usage: scripts/fuzz.sh <build folder> <scratch folder>
# [seconds per target]. New corpus entries go to the scratch folder; a crashing input is kept
# under <build folder>/artifacts/ and ends the script with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$1
scratch=$2
seconds=${3:-20}

# Optimised with its assertions kept: the site file's tree is large, and a run that spends its
# time building it tries few inputs.
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLUMETRA_SANITIZE=ON -DLUMETRA_FUZZ=ON \
  -DLUMETRA_BUILD_TESTS=OFF -DLUMETRA_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS=-Wno-unknown-warning-option -DCMAKE_CXX_FLAGS_DEBUG="-g -O2" >/dev/null
cmake --build "$build" -j"$(nproc)" --target cfgfile_fuzz sitefile_fuzz blockreader_fuzz inifile_fuzz logfile_fuzz

mkdir -p "$build/artifacts"
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"
# Inputs large enough to nest blocks past the reader's limit and to hold a list past its own.
for target in cfgfile sitefile blockreader inifile logfile; do
  seeds=tests/fuzz/corpus/${target%file}
  found="$scratch/fuzz-$target"
  mkdir -p "$found"
  echo "Fuzzing the $target loader for ${seconds}s"
  "$build/tests/fuzz/${target}_fuzz" "$found" "$seeds" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 2>"$scratch/fuzz-$target.log" \
    || { tail -n 60 "$scratch/fuzz-$target.log"; exit 1; }
  grep -E '^(stat::number_of_executed_units|Done)' "$scratch/fuzz-$target.log" || true
done
