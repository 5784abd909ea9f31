#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build and test, when missing.
set -euo pipefail
packages=(g++ cmake ninja-build libncurses-dev libgtest-dev libbenchmark-dev tmux locales clang-format git libhamlib-dev libhamlib-utils nats-server libnats-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
