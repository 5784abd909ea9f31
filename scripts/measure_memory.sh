#!/usr/bin/env bash
# Measures the peak memory of the logger on a big station's log: a Release
# build retrieves a generated LOG file of 9999 QSOs (or the number given) in
# a detached 80 x 25 tmux session under /usr/bin/time -v, prints every sheet
# of the print menu and exits; the maximum resident set size is reported.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qsos=${1:-9999}
build="$here/build-release"
bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kestrel big_log_maker >/dev/null

export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset TMUX
dir=$(mktemp -d)
socket="kestrel-memory-$$"
printf 'set -g status off\nset -g default-terminal xterm-256color\n' >"$dir/tmux.conf"
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT

"$build/tests/big_log_maker" "$dir/BIG.LOG" "$qsos"
printf '"QA3ABC"\r\n"Pat Operator  QA3ABC"\r\n""\r\n""\r\n"FN20"\r\n""\r\n"EPA"\r\n' >"$dir/NAME.DAT"

wait_for() {
  for _ in $(seq 600); do
    tmux -L "$socket" capture-pane -p -t memory | grep -q "$1" && return 0
    sleep 0.05
  done
  echo "the logger did not show \"$1\"" >&2
  exit 1
}
keys() { tmux -L "$socket" send-keys -t memory "$@"; }

tmux -L "$socket" -f "$dir/tmux.conf" new-session -d -s memory -x 80 -y 25 -c "$dir" \
  "/usr/bin/time -v -o $dir/time.txt $build/logger/kestrel --no-wsjtx; sleep 600" </dev/null >/dev/null 2>&1
wait_for "Printer being used"
keys y
wait_for "Do you want to change any of the above"
keys Enter
wait_for "Enter Disk Filename"
keys -l BIG
keys Enter
wait_for "1 - Real time logging"
keys 1
wait_for "2 - Retrieve file BIG.LOG"
keys 2
wait_for "Re-print the entire log"
keys Enter
wait_for "Call sign >"
keys -l P
keys Enter
wait_for "9 - Exit program"
# Every sheet: check, summary, grid, log in order of entry, log by band (with
# page numbers, each band's start date taken with Enter), one band, equipment,
# QSO rate; then the exit.
keys 1 2 3 4 5 Enter Enter Enter Enter Enter Enter 6
wait_for "Enter freq. band to print"
keys -l 1296
keys Enter Enter 7 8 9
for _ in $(seq 600); do [ -s "$dir/time.txt" ] && break; sleep 0.05; done
pages=$(grep -c 'LOG  Page' "$dir/PRINTER.PRN" || true)
echo "the logger retrieved $qsos QSOs and printed every sheet ($pages log sheets, $(wc -c <"$dir/PRINTER.PRN") bytes)"
grep -E 'Maximum resident set size|Elapsed' "$dir/time.txt"
