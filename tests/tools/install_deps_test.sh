#!/usr/bin/env bash
# tools/install-deps.sh against stand-ins for dpkg-query, id, sudo and apt-get: what it installs,
# how, and what it says when it cannot.
# Usage: install_deps_test.sh PATH_TO_INSTALL_DEPS
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The stand-ins: packages named in $work/installed are installed, id -u prints $work/uid, sudo
# (in a folder of its own) and apt-get write their command lines to $work/calls.
stub() { printf '#!/bin/bash\n%s\n' "$2" >"$work/$1" && chmod +x "$work/$1"; }
mkdir "$work/bin" "$work/sudo"
ln -s "$(command -v grep)" "$(command -v env)" "$work/bin/"
stub bin/dpkg-query "grep -qx \"\${@: -1}\" $work/installed && printf 'install ok installed'"
stub bin/id "echo \$(<$work/uid)"
stub bin/apt-get "echo apt-get \"\$*\" >>$work/calls"
stub sudo/sudo "echo sudo \"\$*\" >>$work/calls"

# check NAME UID SUDO INSTALLED ARGUMENT STATUS CALLS MESSAGE: with id -u printing UID, sudo there
# when SUDO is yes, and the packages INSTALLED, running the script with ARGUMENT ends with STATUS,
# makes the calls CALLS (apt-get and sudo command lines, one a line) and says MESSAGE on stderr
# (a regular expression, or "" for nothing).
check() {
  local name=$1 uid=$2 sudo=$3 installed=$4 argument=$5 status=$6 calls=$7 message=$8
  echo "$uid" >"$work/uid"
  tr ' ' '\n' <<<"$installed" >"$work/installed"
  : >"$work/calls"
  local path=$work/bin
  [ "$sudo" = no ] || path+=":$work/sudo"
  local actual=0
  PATH=$path /bin/bash "$script" $argument >/dev/null 2>"$work/stderr" || actual=$?
  local problems=()
  [ "$actual" -eq "$status" ] || problems+=("exit $actual, expected $status")
  [ "$(cat "$work/calls")" = "$calls" ] || problems+=("calls: $(cat "$work/calls")")
  if [ -z "$message" ]; then
    [ ! -s "$work/stderr" ] || problems+=("unexpected stderr")
  else
    grep -Eq "$message" "$work/stderr" || problems+=("stderr lacks /$message/")
  fi
  if [ ${#problems[@]} -gt 0 ]; then
    failures=$((failures + 1))
    printf 'FAIL %s: %s\n' "$name" "${problems[*]}"
    sed 's/^/  stderr: /' "$work/stderr"
  else
    echo "ok   $name"
  fi
}

program="cmake g++ make pkg-config freeglut3-dev libglew-dev libglu1-mesa-dev libx11-dev libgl1-mesa-dri"
tools="libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils python3 python3-xlib openbox"
flags="install -y --no-install-recommends"

check "all there, test tools aside: nothing to do to run" 1000 no "$program" "" 0 "" ""
some_tools=${tools/xvfb /}
check "without root or sudo: what is missing" 1000 no "$program ${some_tools/openbox/}" --tests 1 "" \
  "missing: xvfb openbox\$"
check "without root or sudo: the command to run as root" 1000 no "cmake" --tests 1 "" \
  "apt-get update && apt-get $flags g\+\+ make .* libgl1-mesa-dri libgtest-dev .* openbox\$"
check "with sudo" 1000 yes "${program/freeglut3-dev/}" "" 0 \
  "sudo apt-get update
sudo env DEBIAN_FRONTEND=noninteractive apt-get $flags freeglut3-dev" ""
check "as root" 0 no "$program ${tools/openbox/}" --tests 0 \
  "apt-get update
apt-get $flags openbox" ""
check "an unknown option" 1000 no "" --bogus 2 "" "usage"

[ "$failures" -eq 0 ] && echo "0 failed" || { echo "$failures failed"; exit 1; }
