#!/usr/bin/env bash
# Builds the suite with warnings as errors and the address and undefined
# sanitizers (the benchmarks built too, so they keep compiling), and runs
# every test: unit, scenario and terminal tests, then a short fuzz run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$here/scripts/deps.sh"
# The layout of every C++ file is the one .clang-format gives; a difference fails.
(cd "$here" && { git ls-files -co --exclude-standard '*.cpp' '*.h' 2>/dev/null ||
  find console logger headings rigroll export gridblocks tests -name '*.cpp' -o -name '*.h'; } |
  xargs clang-format --dry-run --Werror)
build="$here/build-test"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTREL_SANITIZE=ON -DKESTREL_WERROR=ON -DKESTREL_BENCHMARKS=ON >/dev/null
cmake --build "$build"
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
bash "$here/scripts/fuzz.sh"
