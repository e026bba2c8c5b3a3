#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Starts the program as a Wayland client of weston, nested in its own Xvfb, and converts
# one clock time there with real key presses, which xdotool gives weston's window and
# weston hands to the program. The line is then copied from the list and read back from
# the compositor's clipboard with wl-paste.
# Usage: check_wayland.sh PROGRAM WORK_DIR
set -euo pipefail
program=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; [[ -f $work/weston.log ]] && tail -5 "$work/weston.log"; exit 1; }

# The compositor's socket lives in the runtime folder, and a socket's path may not be
# longer than 107 bytes: the folder is a new one in the system's temporary folder, not in
# the build tree, wherever that lies.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/kalvorin2-wayland.XXXXXXXX")
pids=()
# shellcheck source=../../scripts/lib/x_session.sh
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
end() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_x_session
    wait
    rm -rf "$runtime"
}
trap end EXIT

start_xvfb "$work/xvfb.log"
export XDG_RUNTIME_DIR=$runtime
socket=wayland-kalvorin-test
weston --backend=x11-backend.so --socket=$socket --width=900 --height=650 --idle-time=0 \
    --no-config >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/$socket ]] && break; sleep 0.1; done
[[ -S $XDG_RUNTIME_DIR/$socket ]] || fail "weston did not start"

# The program's side of the protocol, to wait on: its windows and its keyboard focus.
# Debian 12's libwayland (1.21) writes an object as wl_keyboard@16, Debian 13's (1.23) as
# wl_keyboard#16.
log=$work/program.log
env -u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland LANG=da_DK.UTF-8 LC_ALL= \
    LANGUAGE= WAYLAND_DEBUG=client "$program" >"$log" 2>&1 &
pids+=($!)
wait_for() {  # PATTERN COUNT: until the log holds COUNT lines matching PATTERN
    for _ in $(seq 100); do
        (($(grep -cE "$1" "$log" || true) >= $2)) && return 0
        sleep 0.1
    done
    fail "waited in vain for $2 of '$1'"
}
focus='wl_keyboard[@#][0-9]+\.enter\('
wait_for 'set_title\("KALVORIN 2"\)' 1
wait_for "$focus" 1
grep -q 'wl_compositor' "$log" || fail "the program is no Wayland client"

# Keys go to the X window under the pointer: weston's, which passes them on.
xdotool mousemove 100 600
sleep 0.3
xdotool key space                    # presses Tidspunkt, which has the focus
wait_for 'set_title\("0"\)' 1        # the dialog, titled with the previous entry
wait_for "$focus" 2
xdotool type --delay 40 '2,0441'
xdotool key Return
wait_for "$focus" 3                  # back in the window
xdotool key Tab                      # to the left list
sleep 0.3
xdotool key space                    # its one line, selected
sleep 0.3
xdotool key ctrl+c
wait_for 'wl_data_device[@#][0-9]+\.set_selection\(' 1
import -window root "$work/wayland.png" || true

copied=$(WAYLAND_DISPLAY=$socket timeout 10 wl-paste --no-newline) || fail "wl-paste read nothing"
echo "copied: '$copied'"
[[ $copied == " Tid 2,0441 er 2,078056" ]] || fail "the list holds '$copied'"
echo "converted on Wayland"
