#!/usr/bin/env bash
# Measures the logger with its WSJT-X socket open, on a pseudo-terminal:
# the CPU it takes idle at the call-sign prompt with its clock running and a
# heartbeat every 15 seconds, and the time from a typed key to its echo
# while 100 datagrams a second arrive. Arguments: idle seconds (default 60),
# flood seconds (default 20).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/measure_build.sh"
measure_build kestrel digital_probe
"$build/tests/digital_probe" "$build/logger/kestrel" "${1:-60}" "${2:-20}"
