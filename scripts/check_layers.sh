#!/usr/bin/env bash
# The floors of the suite, as the README's code map lists them: each folder
# below, with the headers its files may include (and the standard library).
# A word ending in / is a folder of logger/ ("data/" lets a file include
# "data/log_file.h"); @own is the folder's own headers named bare; @console is
# every header of console/, @ground the console headers that draw nothing
# (no screen, keys or printer: the text helpers, record files, file calls).
# The ground floors (data/, score/, digital/, rig/, net/, state/) also make no console
# call, and no file of the logger ends the program itself. Prints each offending line and fails when
# there is one.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
headers_of() { (cd "$1" && ls -- *.h 2>/dev/null) || true; }
console_all=$(headers_of console)
console_ground=$(echo "$console_all" | grep -vxE 'console\.h|directory\.h')
status=0

# allowed FOLDER WORDS...: the include names a file of FOLDER may use, one a line.
allowed() {
  local folder=$1 word
  shift
  for word in "$@"; do
    case "$word" in
      @own) headers_of "$folder" ;;
      @console) echo "$console_all" ;;
      @ground) echo "$console_ground" ;;
      */) headers_of "logger/$word" | sed "s#^#$word#" ;;
      *) echo "$word" ;;
    esac
  done
}

# check FOLDER FILES WORDS...: FILES is a glob of FOLDER's files to look at.
check() {
  local folder=$1 files=$2 names f
  shift 2
  names=$(allowed "$folder" "$@")
  for f in $files; do
    [ -e "$f" ] || continue
    if grep -nE '^#include "' "$f" | sed -E 's/^([0-9]+):#include "([^"]*)".*/\1 \2/' |
      while read -r line name; do
        grep -qxF -- "$name" <<<"$names" || echo "$f:$line: includes $name, not on its floor"
      done | grep .; then
      status=1
    fi
  done
}

# check_ground FOLDER: a ground floor's files work on plain tables and files only.
check_ground() {
  local f
  for f in logger/"$1"/*.cpp logger/"$1"/*.h; do
    [ -e "$f" ] || continue
    if grep -nE '\bConsole\b|end_program' "$f" | sed "s#^#$f: works on the screen: #"; then
      status=1
    fi
  done
}

check console "console/*.cpp console/*.h" @own terminal/cp437.h
check console/terminal "console/terminal/*" @console $(headers_of console/terminal | sed 's#^#terminal/#')
check console/scripted "console/scripted/*" @console scripted/scripted_backend.h
check logger/data "logger/data/*" @ground data/
check logger/score "logger/score/*" @ground data/ score/
check logger/digital "logger/digital/*" @ground data/ digital/
check logger/rig "logger/rig/*" @ground data/ digital/ rig/
check logger/net "logger/net/*" @ground data/ net/
check logger/state "logger/state/*" data/ digital/ net/ rig/ state/
for ground in data score digital rig net state; do check_ground "$ground"; done
# The logger's run ends by returning through its stages, never from below.
if grep -rnE 'end_program|\[\[noreturn\]\]' logger | sed 's#$#: ends the run from below its stages#'; then
  status=1
fi
check logger "logger/run.h logger/colours.h logger/command_line.* logger/closing.*" @console command_line.h closing.h datagrams.h data/ score/ net/ state/ run.h
check logger "logger/kestrel.h logger/kestrel.cpp" @console data/ score/ state/ run.h kestrel.h closing.h \
  startup/ logging/ print/
check logger "logger/main.cpp" command_line.h kestrel.h terminal/terminal_backend.h
check logger/kestsubs "logger/kestsubs/*" @console data/ kestsubs/
check logger/print "logger/print/*" @console run.h colours.h data/ score/ digital/ state/ kestsubs/ print/
check logger/aids "logger/aids/*" @console run.h colours.h data/ state/ aids/
check logger/edit "logger/edit/*" @console run.h colours.h data/ state/ edit/
check logger/logging "logger/logging/*" @console run.h colours.h data/ score/ digital/ state/ \
  kestsubs/ print/ aids/ edit/ rig/ net/ logging/
check logger/startup "logger/startup/*" @console run.h colours.h data/ score/ state/ startup/
check export "export/*.cpp export/*.h" @own @ground data/ score/ digital/ net/ rig/
check gridblocks "gridblocks/*.cpp gridblocks/*.h" @own @console data/
check headings "headings/*.cpp headings/*.h" @own @console terminal/terminal_backend.h data/call_signs.h
check rigroll "rigroll/*.cpp rigroll/*.h" @own @console terminal/terminal_backend.h
exit $status
