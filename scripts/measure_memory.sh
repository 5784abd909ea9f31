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

source "$here/scripts/tmux_session.sh"
"$build/tests/big_log_maker" "$dir/BIG.LOG" "$qsos"
printf '"QA3ABC"\r\n"Pat Operator  QA3ABC"\r\n""\r\n""\r\n"FN20"\r\n""\r\n"EPA"\r\n' >"$dir/NAME.DAT"

start_session memory "/usr/bin/time -v -o $dir/time.txt $build/logger/kestrel --no-wsjtx; sleep 600"
wait_for "Printer being used"
send_keys y
wait_for "Do you want to change any of the above"
send_keys Enter
wait_for "Enter Disk Filename"
send_keys -l BIG
send_keys Enter
wait_for "1 - Real time logging"
send_keys 1
wait_for "2 - Retrieve file BIG.LOG"
send_keys 2
wait_for "Re-print the entire log"
send_keys Enter
wait_for "Call sign >"
send_keys -l P
send_keys Enter
wait_for "9 - Exit program"
# Every sheet: check, summary, grid, log in order of entry, log by band (with
# page numbers, each band's start date taken with Enter), one band, equipment,
# QSO rate; then the exit.
send_keys 1 2 3 4 5 Enter Enter Enter Enter Enter Enter 6
wait_for "Enter freq. band to print"
send_keys -l 1296
send_keys Enter Enter 7 8 9
for _ in $(seq 600); do [ -s "$dir/time.txt" ] && break; sleep 0.05; done
pages=$(grep -c 'LOG  Page' "$dir/PRINTER.PRN" || true)
echo "the logger retrieved $qsos QSOs and printed every sheet ($pages log sheets, $(wc -c <"$dir/PRINTER.PRN") bytes)"
grep -E 'Maximum resident set size|Elapsed' "$dir/time.txt"
