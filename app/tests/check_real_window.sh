#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The real program on an X server with a window manager, openbox, driven as a user drives
# it: real clicks, keys typed in a burst, keys held down until the server repeats them.
# What the window holds is read back through its own copy entries and the clipboard.
# Usage: check_real_window.sh PROGRAM WORK_DIR
set -euo pipefail
program=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# shellcheck source=../../scripts/lib/x_session.sh
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
# -noreset: the server would reset as each client of the check lets go of it.
start_xvfb "$work/xvfb.log" -noreset
start_openbox "$work/openbox.log"

program_pid=
window=
trap 'stop; stop_x_session' EXIT
start() {
    LANG=da_DK.UTF-8 LC_ALL='' LANGUAGE='' "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
    window=$(timeout 10 xdotool search --sync --all --onlyvisible --pid "$program_pid" --name '^KALVORIN 2$' | head -1)
    [[ -n $window ]] || { fail "no window"; return 1; }
    xdotool mousemove --window "$window" 5 340
    sleep 0.3
}
stop() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
}
# The titles of the program's windows that the window manager manages, sorted.
windows() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'); do
        [[ $(xdotool getwindowpid "$id" 2>/dev/null) == "$program_pid" ]] || continue
        xdotool getwindowname "$id"
    done | sort | tr '\n' '|'
}
# Waits until the program has shown only its window for a second: between two presses
# typed ahead, the next dialog comes a moment after the last one has gone.
settle() {
    local quiet=0
    for _ in $(seq 150); do
        if [[ $(windows) == "KALVORIN 2|" ]]; then quiet=$((quiet + 1)); else quiet=0; fi
        ((quiet >= 10)) && return 0
        sleep 0.1
    done
    return 1
}
# Waits until the program shows this many windows.
wait_windows() {
    local count=$1
    for _ in $(seq 50); do
        (($(windows | tr -cd '|' | wc -c) == count)) && return 0
        sleep 0.1
    done
    return 1
}
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
# Every line of the left list, through its context menu's last entry, Kopiér alle. The
# sanitizers' slow build can take the keys before its menu is up, which copies nothing:
# the menu is then opened again, as long as no other window has come up meanwhile.
left_list() {
    local copied
    for _ in 1 2 3; do
        kill -0 "$program_pid" 2>/dev/null || { echo "(the program has ended)"; return 0; }
        click_layout "$window" 160 180 3
        sleep 0.4
        xdotool key Up Return
        sleep 0.3
        copied=$(clipboard | tr '\n' '|')
        [[ -n $copied || $(windows) != "KALVORIN 2|" ]] && break
    done
    echo "$copied"
}
expect_list() {  # WHAT EXPECTED
    local got
    got=$(left_list)
    [[ $got == "$2" ]] || fail "$1: the left list holds '$got', not '$2'"
}

# A click on the window while the dialog is up changes nothing: after Escape, Space
# presses Tidspunkt again, not the SLUT or RYD clicked, and the line is still there.
start
xdotool key --delay 50 space 1 Return
wait_windows 1 || fail "clicks: the first dialog did not close"
xdotool key space
wait_windows 2 || fail "clicks: no dialog"
click_layout "$window" 272 296 1   # SLUT
sleep 0.3
click_layout "$window" 120 220 1   # RYD under the left list
sleep 0.3
click_layout "$window" 130 130 1   # the left list's line
sleep 0.3
xdotool key Escape
wait_windows 1 || fail "clicks: Escape did not close the dialog"
xdotool key space
wait_windows 2 || fail "clicks: Space after the dialog did not press Tidspunkt ($(windows))"
xdotool key --delay 50 2 Return
wait_windows 1 || fail "clicks: the last dialog did not close"
expect_list "clicks during the dialog" " Tid 1 er 1| Tid 2 er 2"
stop

# Clicks the window's close box, in the title bar openbox draws above the window's top
# right-hand corner.
close_box() {
    local x y width
    read -r x y width < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
             /Width/ {w = $2} END {print x, y, w}')
    xdotool mousemove $((x + width - 11)) $((y - 11)) click 1
}
# Fails unless the program ends, with status 0, within a few seconds: as long as a user
# waits for a program asked to end. It is then stopped.
expect_ended() {  # WHAT
    local status=0
    for _ in $(seq 50); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program_pid" 2>/dev/null; then
        fail "$1: the program still runs, showing $(windows)"
        stop
        return 0
    fi
    wait "$program_pid" || status=$?
    ((status == 0)) || fail "$1: the program ended with status $status"
    [[ -z $(windows) ]] || fail "$1: left $(windows)"
}

# Asked to end from outside (SIGTERM as kill and the desktops send it; SIGHUP as the session
# or the terminal ends), the program ends at once, as SLUT ends it, with a dialog up and
# something typed into it too. The user's own close box while a dialog is up does nothing:
# the window takes no input then, and the dialog keeps what was typed into it.
for signal in TERM HUP; do
    for dialog in up none; do
        start
        if [[ $dialog == up ]]; then
            xdotool key space
            wait_windows 2 || fail "SIG$signal: no dialog"
            xdotool key 3
        fi
        kill -s "$signal" "$program_pid"
        expect_ended "SIG$signal with a dialog $dialog"
    done
done
start
xdotool key space
wait_windows 2 || fail "close box: no dialog"
xdotool key 5
close_box
# As long as the window manager takes to send the close, had it ended the program.
sleep 0.5
[[ $(windows) == "0|KALVORIN 2|" ]] || fail "the close box with a dialog up: $(windows)"
xdotool key Return
wait_windows 1 || fail "close box: Enter did not close the dialog"
expect_list "the close box with a dialog up" " Tid 5 er 5"
close_box
expect_ended "the close box"

# The dialog is the window's own: transient for the window itself, and modal to the
# window manager. Minimised, it takes the window with it, and comes back with the window.
start
xdotool key space
wait_windows 2 || fail "owned: no dialog"
dialog=$(xdotool search --all --onlyvisible --pid "$program_pid" --name '^0$' | head -1)
transient=$(xprop -id "$dialog" WM_TRANSIENT_FOR | sed 's/.*# //')
(( transient == window )) || fail "owned: the dialog is transient for '$transient', not for the window $window"
xprop -id "$dialog" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL ||
    fail "owned: the window manager does not know the dialog as modal: $(xprop -id "$dialog" _NET_WM_STATE)"
xdotool windowminimize "$dialog"
sleep 0.5
xprop -id "$window" WM_STATE | grep -q 'window state: Iconic' ||
    fail "owned: the dialog was minimised without the window: $(xprop -id "$window" WM_STATE | tr '\n\t' '  ')"
xdotool windowactivate "$window" 2>/dev/null || true
sleep 0.5
xwininfo -id "$dialog" | grep -q 'IsViewable' || fail "owned: the dialog did not come back with the window"
xdotool key 7 Return
wait_windows 1 || fail "owned: the dialog brought back did not close: $(windows)"
expect_list "the dialog brought back" " Tid 7 er 7"
stop

# Keys typed ahead answer the error report as they answer the dialog, and the keys after
# go on to the next press, at any speed.
for delay in 0 1 10 30; do
    start
    xdotool key --delay "$delay" space x Return Return space 1 Return
    # A second for the keys, and a few more for a slow build to act on the last of them.
    sleep 1
    settle || fail "typed ahead $delay ms apart: still up: $(windows)"
    expect_list "typed ahead $delay ms apart, through the error report" " Tid 1 er 1"
    stop
done

# The repeats of the key that pressed the button reach no dialog: Enter held on
# Tidspunkt leaves the dialog up and empty, Space held leaves its field empty. A key held
# inside the dialog repeats there as in any field.
start
xdotool keydown Return; sleep 0.9; xdotool keyup Return
sleep 0.3
[[ $(windows) == "0|KALVORIN 2|" ]] || fail "Enter held: $(windows)"
xdotool key Escape
wait_windows 1 || fail "Enter held: Escape did not close the dialog"
xdotool keydown space; sleep 1.2; xdotool keyup space
sleep 0.3
xdotool key 4 ctrl+a ctrl+c
sleep 0.3
field=$(clipboard)
[[ $field == "4" ]] || fail "Space held: the field holds '$field'"
xdotool keydown 7; sleep 1.0; xdotool keyup 7
xdotool key ctrl+a ctrl+c
sleep 0.3
field=$(clipboard)
[[ $field =~ ^7{5,}$ ]] || fail "7 held in the dialog: the field holds '$field'"
xdotool key Escape
wait_windows 1 || fail "held keys: Escape did not close the dialog"
stop

# The program's windows the X server shows, its menus among them, which no window manager
# manages.
shown() { xdotool search --onlyvisible --pid "$program_pid" --name '' 2>/dev/null | wc -l; }
# Waits, as a user waits for a menu to open, until the program shows more windows than
# this with no dialog up: a loaded machine takes its time, and a menu that does not come is
# a fault.
wait_menu() {
    for _ in $(seq 100); do
        [[ $(windows) == "KALVORIN 2|" ]] && (($(shown) > $1)) && return 0
        sleep 0.1
    done
    return 1
}

# The Menu key and Shift+F10 typed ahead, after Tab to the list, open the list's context
# menu, whose last entry copies every line.
for menu in Menu shift+F10; do
    start
    before=$(shown)
    xdotool key --delay 1 space 1 Return Tab "$menu"
    wait_menu "$before" || fail "$menu typed ahead: no menu"
    xdotool key Up Return
    sleep 0.3
    copied=$(clipboard)
    [[ $copied == " Tid 1 er 1" ]] || fail "$menu typed ahead: copied '$copied'"
    stop
done

if ((failures > 0)); then
    tail -5 "$work/program.log" || true
    exit 1
fi
echo "the real window took clicks, bursts, held keys and menus as a user means them"
