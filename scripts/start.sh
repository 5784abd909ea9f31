#!/usr/bin/env bash
# Builds the suite and starts the logger in the directory this is run from,
# where its LOG and data files live.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$here/scripts/deps.sh"
echo "Building the suite in $here/build-release (the first build takes a few minutes) ..."
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTREL_TESTS=OFF >/dev/null
cmake --build "$here/build-release"
exec "$here/build-release/logger/kestrel"
