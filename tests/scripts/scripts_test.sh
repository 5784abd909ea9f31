#!/usr/bin/env bash
# Checks of the repository's scripts and files, run by ctest with the case
# to check and the top folder of the clone:
#   start    - scripts/start.sh tells what it does and shows the build's own
#              progress before the logger starts (a stand-in build here);
#   ignored  - contest files made in the top folder are ignored by git, the
#              tracked test files are not;
#   layers   - the layer check passes on the tree and fails on one include
#              planted in any folder from a floor it does not stand on.
set -euo pipefail
case_name=$1
top=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

check_start() {
  # A copy of the script in a tree of its own, with stand-ins for the
  # package check, cmake and the logger.
  mkdir -p "$work/tree/scripts" "$work/bin"
  cp "$top/scripts/start.sh" "$work/tree/scripts/"
  printf '#!/usr/bin/env bash\n' >"$work/tree/scripts/deps.sh"
  cat >"$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
if [ "$1" = "--build" ]; then
  mkdir -p "$2/logger"
  printf '#!/usr/bin/env bash\necho "logger started"\n' >"$2/logger/kestrel"
  chmod +x "$2/logger/kestrel"
  echo "[1/1] Linking CXX executable logger/kestrel"
else
  echo "-- Configuring done"
fi
STUB
  chmod +x "$work/bin/cmake"
  local out
  out=$(cd "$work" && PATH="$work/bin:$PATH" bash "$work/tree/scripts/start.sh")
  local expected
  expected="Building the suite in $work/tree/build-release (the first build takes a few minutes) ...
[1/1] Linking CXX executable logger/kestrel
logger started"
  [ "$out" = "$expected" ] || fail "start.sh printed:
$out"
}

check_ignored() {
  if ! git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git clone: nothing to check"
    return
  fi
  local name
  for name in T1.LOG T1.BAK NAME.DAT BEAM.DAT EQUIP.DAT NAME.DAT.tmp TILEGEN.INI EM.SQR \
    T1.CBR T1.ADI T1.DIG R1.MOV; do
    git -C "$top" check-ignore -q --no-index "$name" || fail "$name is not ignored"
  done
  local tracked
  tracked=$(git -C "$top" ls-files --cached --ignored --exclude-standard)
  [ -z "$tracked" ] || fail "tracked files that match an ignore pattern: $tracked"
  for name in tests/golden/contest.LOG tests/golden/EQUIP.DAT tests/export/NAME.DAT \
    tests/export/JUNE93.CBR tests/export/JUNE93.ADI; do
    if git -C "$top" check-ignore -q --no-index "$name"; then fail "$name would be ignored"; fi
  done
}

check_layers() {
  mkdir -p "$work/tree"
  cp -r "$top/scripts" "$top/console" "$top/logger" "$top/export" "$top/headings" "$top/rigroll" \
    "$top/gridblocks" "$work/tree/"
  bash "$work/tree/scripts/check_layers.sh" || fail "the layer check fails on the tree itself"
  local planted folder header file out
  # A folder and a header it must not include.
  for planted in console:data/log_tables.h logger/data:console.h logger/score:run.h \
    logger/digital:console.h logger/state:run.h logger:print/print_menu.h \
    logger/kestsubs:print/print_menu.h logger/print:logging/logging.h \
    logger/aids:print/print_menu.h logger/edit:aids/beams.h logger/logging:startup/startup.h \
    logger/startup:logging/logging.h export:run.h headings:data/log_tables.h \
    rigroll:data/log_tables.h gridblocks:run.h; do
    folder=${planted%%:*}
    header=${planted#*:}
    file=$(ls "$work/tree/$folder"/*.h | head -1)
    cp "$file" "$work/saved.h"
    echo "#include \"$header\"" >>"$file"
    if out=$(bash "$work/tree/scripts/check_layers.sh" 2>&1); then
      fail "$folder may include $header"
    fi
    grep -qF "includes $header" <<<"$out" || fail "the check of $folder says: $out"
    cp "$work/saved.h" "$file"
  done
}

case "$case_name" in
  start) check_start ;;
  ignored) check_ignored ;;
  layers) check_layers ;;
  *) fail "no such case: $case_name" ;;
esac
echo "passed: $case_name"
