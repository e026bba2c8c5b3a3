#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Two presses typed in one burst, as fast as a program types: with Tidspunkt focused,
# Space, and once the dialog is up, 1,3 Enter Space 0,0003 Enter, with 0, 1, 5 and 10 ms
# between keys, RUNS times each, on an X server of its own, without a window manager
# (plain) or under openbox. Each run must give the two lines and leave no dialog up; the
# list is read back through its context menu's Kopiér alle and the clipboard. Prints
# what each failed run held and exits with 1 if any failed. Needs Xvfb, xdotool, xclip
# and x11-utils, and openbox for that mode.
# Usage: check_bursts.sh plain|openbox RUNS WORK_DIR PROGRAM [ARGUMENT]...
#   PROGRAM: the Linux program, or a command that starts the Windows one under Wine, also
#   inside Wine's own desktop (plain, as that desktop manages the windows itself).
set -euo pipefail
manager=$1 runs=$2 work=$3
shift 3
rm -rf "$work" && mkdir -p "$work"
# shellcheck source=../../scripts/lib/x_session.sh
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
# shellcheck source=copy_list.sh
source "$(dirname "$0")/copy_list.sh"
# -noreset: the server would reset as each client of the check lets go of it.
start_xvfb "$work/xvfb.log" -noreset
[[ $manager == openbox ]] && start_openbox "$work/openbox.log"

# The titles of the visible windows of the burst: the window, and a dialog titled by the
# entry before it, 0 or 1,3.
titles() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        xdotool getwindowname "$id" 2>/dev/null || true
    done | grep -Fx -e 'KALVORIN 2' -e 0 -e '1,3' | sort | tr '\n' '|'
}
wait_titles() {
    for _ in $(seq 200); do
        [[ $(titles) == "$1" ]] && return 0
        sleep 0.05
    done
    return 1
}
window=
# The program's window, once it is up. A search fails outright when a window it looks at
# goes meanwhile, as the last run's may: it is then searched for again.
find_window() {
    local found
    for _ in $(seq 120); do
        found=$(xdotool search --onlyvisible --name '^KALVORIN 2$' 2>/dev/null | head -1) || true
        [[ -n $found ]] && { echo "$found"; return 0; }
        sleep 0.5
    done
}
# Waits up to five seconds for the program to end.
ended() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.05
    done
    return 1
}
# Ends the program as a user would: Escape for any dialog left up, then SLUT; in Wine's
# desktop, whose frame moves the window's controls from where the click goes, Alt+F4.
finish() {
    xdotool key Escape
    sleep 0.3
    xdotool key Escape
    sleep 0.3
    click_layout "$window" 272 296 1
    ended "$1" || { xdotool key alt+F4; ended "$1"; } || true
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

failed=0
for delay in ${BURST_DELAYS:-0 1 5 10}; do
    good=0
    for run in $(seq "$runs"); do
        LANG=da_DK.UTF-8 LC_ALL='' LANGUAGE='' "$@" >>"$work/program.log" 2>&1 &
        pid=$!
        window=$(find_window)
        [[ -n $window ]] || { echo "FAIL: no window"; exit 1; }
        sleep 0.5
        xdotool mousemove --window "$window" 5 340
        xdotool key space
        if wait_titles "0|KALVORIN 2|"; then
            xdotool key --delay "$delay" 1 comma 3 Return space 0 comma 0 0 0 3 Return
            sleep 1
            # The left list, Tab from Tidspunkt, its lines joined by |.
            got=$(copy_list)
            got=${got//$'\n'/|}
        else
            got="no dialog ($(titles))"
        fi
        if [[ $got =~ ^" Tid 1,3 er "[^|]*"| Tid 0,0003 er "[^|]*$ ]] && wait_titles "KALVORIN 2|"; then
            good=$((good + 1))
        else
            echo "  $delay ms, run $run: the list held '$got'; windows up: '$(titles)'"
            import -window root "$work/$delay-ms-$run.png" 2>/dev/null || true
        fi
        finish "$pid"
    done
    echo "$manager, $delay ms between keys: $good of $runs"
    ((good == runs)) || failed=1
done
exit "$failed"
