#!/usr/bin/env bash
# The logger's ground floor works on plain tables and files, each folder on
# the floors below it only (as logger/CMakeLists.txt links them):
#   logger/data/     console/ and data/ headers
#   logger/score/    console/, data/ and score/ headers
#   logger/digital/  console/, data/ and digital/ headers
#   logger/rig/      console/, data/, digital/ and rig/ headers
# (and the standard library). Its files make no console call (every screen,
# key, tone and printer call takes the Console) and never end the program.
# Prints each offending line and fails when there is one.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
console_headers=$(cd console && ls -- *.h | sed 's/\./\\./g' | paste -sd'|')
status=0
check() {
  local folder=$1 floors=$2 f
  for f in logger/"$folder"/*.cpp logger/"$folder"/*.h; do
    [ -e "$f" ] || continue
    if grep -nE '^#include "' "$f" | grep -vE "\"(($floors)/[a-z_]+\.h|($console_headers))\"" |
      sed "s#^#$f: includes a higher layer: #"; then
      status=1
    fi
    if grep -nE '\bConsole\b|end_program' "$f" | sed "s#^#$f: works on the screen: #"; then
      status=1
    fi
  done
}
check data "data"
check score "data|score"
check digital "data|digital"
check rig "data|digital|rig"
exit $status
