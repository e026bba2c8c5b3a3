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
#   PROGRAM: the Linux program, or a command that starts the Windows one under Wine.
set -euo pipefail
manager=$1 runs=$2 work=$3
shift 3
rm -rf "$work" && mkdir -p "$work"
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

source "$(dirname "$0")/x_session.sh"
# From :200 up: the real-window check takes :160 to :199.
start_xvfb 200 239 "$work/xvfb.log"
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
# Every window mapped, the context menu among them once it is up.
mapped() { xdotool search --onlyvisible --class . 2>/dev/null | wc -l; }
left_list() {
    local copied= before
    for _ in 1 2 3; do
        before=$(mapped)
        # Inside the list, above its scroll bar, which a line too long to fit brings up.
        xdotool mousemove --window "$window" 160 135 click 3
        # The keys only once the menu is up: before it, they would press the window's
        # focused button.
        for _ in $(seq 100); do
            (($(mapped) > before)) && break
            sleep 0.05
        done
        (($(mapped) > before)) || continue
        xdotool key Up Return
        sleep 0.3
        copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null | tr '\n' '|' || true)
        [[ -n $copied ]] && break
    done
    echo "$copied"
}
# Ends the program as a user would: Escape for any dialog left up, then SLUT.
finish() {
    xdotool key Escape
    sleep 0.3
    xdotool key Escape
    sleep 0.3
    xdotool mousemove --window "$window" 272 296 click 1
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.05
    done
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

failed=0
for delay in ${BURST_DELAYS:-0 1 5 10}; do
    good=0
    for run in $(seq "$runs"); do
        LANG=da_DK.UTF-8 LC_ALL= LANGUAGE= "$@" >>"$work/program.log" 2>&1 &
        pid=$!
        window=$(timeout 60 xdotool search --sync --onlyvisible --name '^KALVORIN 2$' | head -1)
        [[ -n $window ]] || { echo "FAIL: no window"; exit 1; }
        sleep 0.5
        xdotool mousemove --window "$window" 5 340
        xdotool key space
        if wait_titles "0|KALVORIN 2|"; then
            xdotool key --delay "$delay" 1 comma 3 Return space 0 comma 0 0 0 3 Return
            sleep 1
            got=$(left_list)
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
