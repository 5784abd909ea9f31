# Sourced by the measuring scripts: a detached 80 x 25 tmux session of its
# own server, in a fresh directory ($dir), removed again on exit.
#   start_session NAME COMMAND   the session, running COMMAND in $dir
#   wait_for TEXT                until the pane shows TEXT (10 s at most)
#   send_keys KEY...             keys typed into the pane, as tmux names them
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset TMUX
dir=$(mktemp -d)
socket="kestrel-measure-$$"
session=""
printf 'set -g status off\nset -g default-terminal xterm-256color\n' >"$dir/tmux.conf"
cleanup() { tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT

start_session() {
  session=$1
  tmux -L "$socket" -f "$dir/tmux.conf" new-session -d -s "$session" -x 80 -y 25 -c "$dir" \
    "$2" </dev/null >/dev/null 2>&1
}

wait_for() {
  for _ in $(seq 200); do
    tmux -L "$socket" capture-pane -p -t "$session" | grep -q "$1" && return 0
    sleep 0.05
  done
  echo "the program did not show \"$1\"" >&2
  exit 1
}

send_keys() { tmux -L "$socket" send-keys -t "$session" "$@"; }
