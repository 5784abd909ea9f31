#!/usr/bin/env bash
# Measures the logger with its WSJT-X socket open, on a pseudo-terminal:
# the CPU it takes idle at the call-sign prompt with its clock running and
# WSJT-X's heartbeat, Status and 40 decodes every 15 seconds, the time from
# a typed key to its echo while 300 decodes a second arrive, and the time
# from the last decode of a burst of 50 to its highlight sent back.
# Arguments: idle seconds (default 60), flood seconds (default 20).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/measure_build.sh"
measure_build kestrel digital_probe
"$build/tests/digital_probe" "$build/logger/kestrel" "${1:-60}" "${2:-20}"
