# Sourced by the measuring scripts: the Release build they measure, in
# build-idle/ (a build of its own, beside the test build).
#   measure_build TARGET...   the packages checked, then the targets built
build="$here/build-idle"
measure_build() {
  bash "$here/scripts/deps.sh"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target "$@" >/dev/null
}
