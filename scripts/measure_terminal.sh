#!/usr/bin/env bash
# Measures what the logger sends to a real pseudo-terminal for each key typed
# at the call-sign prompt and for the screen after the call's Enter (bytes
# and write() calls, the kernel's own count), for each terminal type named
# (default: xterm-256color, screen, linux).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/measure_build.sh"
measure_build kestrel key_bytes_probe
terms=("$@")
[ ${#terms[@]} -eq 0 ] && terms=(xterm-256color screen linux)
for term in "${terms[@]}"; do "$build/tests/key_bytes_probe" "$build/logger/kestrel" "$term"; done
