#!/usr/bin/env bash
# Measures the logger reading a rig, on a pseudo-terminal: the time from the
# rig's move to another band until the logging screen shows it, the CPU it
# takes idle at the call-sign prompt while the rig is asked twice a second,
# and the time from a typed key to its echo without a rig and while the
# daemon takes 900 ms for each reply. Arguments: idle seconds (default 60),
# echo seconds (default 20).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/measure_build.sh"
measure_build kestrel rig_probe
"$build/tests/rig_probe" "$build/logger/kestrel" "${1:-60}" "${2:-20}"
