#!/usr/bin/env bash
# Measures the station net on this machine: a nats-server on a free loopback
# port with a temporary storage folder, then (1) 8 positions each logging a
# QSO a second for two minutes, the time from a save to the QSO's place in
# every other position's duplicate check; (2) a position joining a stream of
# 5,000 QSOs; (3) a connected idle position's share of a core. Arguments:
# positions and seconds of the first run (default 8 and 120).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
positions=${1:-8}
seconds=${2:-120}
build="$here/build-release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target net_probe >/dev/null
store=$(mktemp -d)
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
nats-server -a 127.0.0.1 -p "$port" -js -sd "$store" >"$store/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; rm -rf "$store"' EXIT
for _ in $(seq 100); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done
probe="$build/tests/net_probe"
"$probe" "nats://127.0.0.1:$port" latency "$positions" "$seconds"
"$probe" "nats://127.0.0.1:$port" join 5000
"$probe" "nats://127.0.0.1:$port" idle 60
