#!/usr/bin/env bash
# The logger's ground floor, logger/data/, logger/score/ and logger/digital/,
# works on plain tables and files: its files include only console/, data/,
# score/ and digital/ headers (and the standard library), and make no console call (every
# screen, key, tone and printer call takes the Console) and never end the
# program. Prints each offending line and fails when there is one.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
console_headers=$(cd console && ls -- *.h | sed 's/\./\\./g' | paste -sd'|')
status=0
for f in logger/data/*.cpp logger/data/*.h logger/score/*.cpp logger/score/*.h logger/digital/*.cpp \
  logger/digital/*.h; do
  if grep -nE '^#include "' "$f" | grep -vE "\"((data|score|digital)/[a-z_]+\.h|($console_headers))\"" |
    sed "s#^#$f: includes a higher layer: #"; then
    status=1
  fi
  if grep -nE '\bConsole\b|end_program' "$f" | sed "s#^#$f: works on the screen: #"; then
    status=1
  fi
done
exit $status
