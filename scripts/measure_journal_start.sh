#!/usr/bin/env bash
# Measures what the journal of digital QSOs costs a start: a Release build
# retrieves a generated LOG file of 1000 QSOs (or the number given) for
# real-time logging in a detached 80 x 25 tmux session under /usr/bin/time -v,
# once without a journal and once with the journal of those QSOs all from
# WSJT-X, and ends at the first call-sign prompt; the peak memory of each run
# is reported. With KESTREL_BEFORE naming another build of the logger, the
# two runs are made with it too, on the same files:
#   KESTREL_BEFORE=/tmp/old/build-release/logger/kestrel bash scripts/measure_journal_start.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qsos=${1:-1000}
build="$here/build-release"
bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kestrel big_log_maker >/dev/null

source "$here/scripts/tmux_session.sh"
printf '"QA3ABC"\r\n"Pat Operator  QA3ABC"\r\n""\r\n""\r\n"FN20"\r\n""\r\n"EPA"\r\n' >"$dir/NAME.DAT"

retrieve() {  # NAME LOGGER: retrieves NAME.LOG up to the call-sign prompt, then Ctrl-C
  rm -f "$dir/$1.time"
  start_session "$1" "/usr/bin/time -v -o $dir/$1.time $2 --no-wsjtx; sleep 600"
  wait_for "Printer being used"
  send_keys y
  wait_for "Do you want to change any of the above"
  send_keys Enter
  wait_for "Enter Disk Filename"
  send_keys -l "$1"
  send_keys Enter
  wait_for "1 - Real time logging"
  send_keys 1
  wait_for "2 - Retrieve file $1.LOG"
  send_keys 2
  wait_for "Re-print the entire log"
  send_keys Enter
  wait_for "Call sign >"
  send_keys C-c
  for _ in $(seq 200); do [ -s "$dir/$1.time" ] && break; sleep 0.05; done
  echo "$3 $1: $(grep -E 'Maximum resident set size' "$dir/$1.time" | sed 's/.*: //') KB peak"
  tmux -L "$socket" kill-session -t "$1"
}

"$build/tests/big_log_maker" "$dir/PLAIN.LOG" "$qsos"
"$build/tests/big_log_maker" "$dir/DIGITAL.LOG" "$qsos" "$dir/DIGITAL.DIG"
echo "$qsos QSOs; DIGITAL.DIG $(wc -c <"$dir/DIGITAL.DIG") bytes"
for logger in ${KESTREL_BEFORE:-} "$build/logger/kestrel"; do
  retrieve PLAIN "$logger" "$logger"
  retrieve DIGITAL "$logger" "$logger"
done
