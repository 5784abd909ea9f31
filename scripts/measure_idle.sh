#!/usr/bin/env bash
# Measures how much of one CPU core a program takes while it waits at a poll
# loop with a running clock: the terminal demo, in a detached 80 x 25 tmux
# session, sampled from /proc/PID/stat over a stretch of seconds (default 20).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-20}
source "$here/scripts/measure_build.sh"
measure_build terminal_demo

source "$here/scripts/tmux_session.sh"
start_session idle "$build/tests/terminal_demo"
wait_for "Call sign:"
send_keys -l "Q1AW"
send_keys Enter
wait_for "Press keys"
pid=$(tmux -L "$socket" display-message -p -t idle '#{pane_pid}')
if [ "$(cat "/proc/$pid/comm")" != terminal_demo ]; then
  pid=$(awk '{print $1}' "/proc/$pid/task/$pid/children")
fi

echo "measuring $(cat "/proc/$pid/comm") (pid $pid) for $seconds s; the pane's clock shows $(tmux -L "$socket" capture-pane -p -t idle | head -1 | tr -d ' ')"
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }
before=$(cpu_ticks)
sleep "$seconds"
after=$(cpu_ticks)
echo "the pane's clock shows $(tmux -L "$socket" capture-pane -p -t idle | head -1 | tr -d ' ') at the end"
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
  'BEGIN { printf "idle at the poll loop with a running clock: %.2f%% of one core (%d ticks of 1/%d s in %d s)\n", 100 * t / hz / s, t, hz, s }'
