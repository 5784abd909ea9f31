#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each from its seed corpus under
# the address and undefined-behaviour sanitizers. Argument: seconds per
# target (default 8: the short run of the test command; use 600 or more for
# a long run). Any crash fails the run; the crashing input is kept in
# build-fuzz/crashes/.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-8}
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="${missing:-} $p"
done
if [ -n "${missing:-}" ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
fi
build="$here/build-fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTREL_FUZZ=ON -DKESTREL_TESTS=OFF >/dev/null
cmake --build "$build" >/dev/null
mkdir -p "$build/crashes"
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
names=()
for target in "$build"/tests/fuzz/fuzz_*; do
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  cp -r "$here/tests/fuzz/corpus/${name#fuzz_}/." "$corpus/" 2>/dev/null || true
  dict="$here/tests/fuzz/${name#fuzz_}.dict"
  options=()
  [ -f "$dict" ] && options+=(-dict="$dict")
  "$target" "${options[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$name-" "$corpus" >"$build/$name.out" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
passed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/${names[$i]}.out" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: ${names[$i]}: $runs inputs, no crash"
    [[ "$runs" =~ ^[0-9]+$ ]] && total=$((${total:-0} + runs))
    passed=$((passed + 1))
  else
    echo "fuzz: ${names[$i]}: FAILED"; tail -n 30 "$build/${names[$i]}.out"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed, ${total:-0} inputs tried without a crash"
[ "$failed" -eq 0 ]
