#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Many presses typed in one burst, as fast as a program or a keyboard wedge types, through
# the error report, on an X server of its own, without a window manager (plain) or under
# openbox; each burst is typed at a program just started, with Tidspunkt focused.
# - REPEATS times Space x Enter Enter Space 1 Enter: a text that is not a number, the
#   report closed by the second Enter, and a conversion of 1; once at each of DELAYS ms
#   between keys. It must give REPEATS lines " Tid 1 er 1".
# - PRESSES presses drawn from SEED (the same keys for the same seed), on both buttons:
#   conversions of the press's number, texts that are not numbers and numbers out of
#   range, whose reports are closed by Enter, Space or Escape, and dialogs cancelled with
#   Escape; Tab and Shift+Tab move between the buttons. At 0 ms between keys, unless
#   MIXED_DELAYS says otherwise. It must give every conversion's line, in order.
# Prints the lines each burst gave of those it should have, the first lines missing or
# wrong, and exits with 1 if any burst fell short. The lists are read back through their
# context menus' Kopiér alle and the clipboard. Needs Xvfb, xdotool, xclip and x11-utils,
# and openbox for that mode.
# Usage: check_long_bursts.sh plain|openbox WORK_DIR REPEATS DELAYS PRESSES SEED PROGRAM
#   DELAYS: the delays in ms, as one word ("0 1 2"); REPEATS or PRESSES 0 leaves that out.
set -euo pipefail
manager=$1 work=$2 repeats=$3 delays=$4 presses=$5 seed=$6 program=$7
rm -rf "$work" && mkdir -p "$work"
# shellcheck source=../../scripts/lib/x_session.sh
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
# shellcheck source=copy_list.sh
source "$(dirname "$0")/copy_list.sh"
# -noreset: the server would reset as each client of the check lets go of it.
start_xvfb "$work/xvfb.log" -noreset
[[ $manager == openbox ]] && start_openbox "$work/openbox.log"

pid=
window=
trap 'stop; stop_x_session' EXIT
stop() {
    [[ -n $pid ]] || return 0
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}
# The titles of the program's visible windows, sorted: the window and the report are both
# titled KALVORIN 2, an input dialog by the number it holds.
titles() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
        xdotool getwindowname "$id" 2>/dev/null || true
    done | sort | tr '\n' '|'
}
start() {
    LANG=da_DK.UTF-8 LC_ALL='' LANGUAGE='' "$program" >>"$work/program.log" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" --name '^KALVORIN 2$' 2>/dev/null |
            head -1) || true
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "FAIL: no window"; exit 1; }
    # Without a window manager the keyboard follows the pointer.
    xdotool mousemove --window "$window" 5 340
    sleep 0.5
}
# Waits until the program has shown only its window for a second, as a user waits for it
# to have acted on what was typed: between two presses typed ahead, the next dialog comes
# a moment after the last one has gone. A long burst takes the program a while.
settle() {
    local quiet=0
    for _ in $(seq "${SETTLE_TRIES:-3000}"); do
        kill -0 "$pid" 2>/dev/null || return 1
        if [[ $(titles) == "KALVORIN 2|" ]]; then quiet=$((quiet + 1)); else quiet=0; fi
        ((quiet >= 10)) && return 0
        sleep 0.1
    done
    return 1
}
# Types the keys in KEYS_FILE with DELAY ms between them at a program just started, and
# writes both lists, left then right, to GOT_FILE; fails if the program did not settle.
type_burst() {  # KEYS_FILE DELAY GOT_FILE
    local keys
    mapfile -t keys <"$1"
    start
    xdotool key --delay "$2" "${keys[@]}"
    sleep 1
    if ! settle; then
        if kill -0 "$pid" 2>/dev/null; then
            echo "  still up after the burst: $(titles)"
            import -window root "${3%.got}.png" 2>/dev/null || true
        else
            echo "  the program ended in the burst"
        fi >"$3"
        stop
        return 1
    fi
    # The focus is back on Tidspunkt: its list is the next control, the right one after it.
    { copy_list; copy_list; } | grep -v '^$' >"$3" || true
    stop
}
failed=0
# Counts the lines of GOT_FILE that EXPECTED_FILE has, in order, and prints them with the
# first difference.
judge() {  # WHAT EXPECTED_FILE GOT_FILE
    local expected got
    expected=$(wc -l <"$2")
    got=$(grep -cFxf "$2" "$3" || true)
    echo "$1: $got of $expected lines"
    if ! cmp -s "$2" "$3"; then
        { diff "$2" "$3" || true; } | head -n 8 | sed 's/^/    /'
        failed=1
    fi
}

if ((repeats > 0)); then
    for _ in $(seq "$repeats"); do printf '%s\n' space x Return Return space 1 Return; done \
        >"$work/repeat.keys"
    for _ in $(seq "$repeats"); do echo " Tid 1 er 1"; done >"$work/repeat.expected"
    for delay in $delays; do
        type_burst "$work/repeat.keys" "$delay" "$work/repeat-$delay.got" || true
        judge "$manager, $repeats x space x Return Return space 1 Return, $delay ms" \
            "$work/repeat.expected" "$work/repeat-$delay.got"
    done
fi

# The mixed burst, from a linear congruential generator of its own: the same keys for the
# same seed on every machine and shell.
state=$seed
draw() {  # BOUND: sets drawn to a number from 0 to BOUND - 1
    state=$(((state * 1103515245 + 12345) % 2147483648))
    drawn=$(((state >> 16) % $1))
}
# Each number's digits as keys.
digits() { grep -o . <<<"$1"; }
mixed() {
    local press on=clock
    for ((press = 1; press <= presses; press++)); do
        # Now and then the other button.
        draw 10
        if ((drawn < 3)); then
            if [[ $on == clock ]]; then
                printf '%s\n' Tab Tab Tab >&3
                on=decimal
            else
                printf '%s\n' shift+Tab shift+Tab shift+Tab >&3
                on=clock
            fi
        fi
        echo space >&3
        draw 100
        if ((drawn < 50)); then
            # A conversion of the press's number: a whole number of hours either way.
            digits "$press" >&3
            echo Return >&3
            if [[ $on == clock ]]; then
                echo " Tid $press er $press"
            else
                echo "Tital  $press er  $press t. 0 m. 0 s. " >&4
            fi
        elif ((drawn < 85)); then
            # A report: not a number, or beyond the range of a float.
            if ((drawn < 72)); then echo x; else digits 1e39; fi >&3
            echo Return >&3
            draw 10
            if ((drawn < 4)); then
                echo Return
            elif ((drawn < 7)); then
                echo space
            else
                echo Escape
            fi >&3
        else
            # A dialog cancelled: what was typed in it is dropped.
            digits "$press" >&3
            echo Escape >&3
        fi
    done
    [[ $on == clock ]] || printf '%s\n' shift+Tab shift+Tab shift+Tab >&3
}
if ((presses > 0)); then
    # The left list's lines, then the right one's, as they are read back.
    mixed 3>"$work/mixed.keys" >"$work/mixed.expected" 4>"$work/mixed.right"
    cat "$work/mixed.right" >>"$work/mixed.expected"
    for delay in ${MIXED_DELAYS:-0}; do
        type_burst "$work/mixed.keys" "$delay" "$work/mixed-$delay.got" || true
        judge "$manager, mixed burst of $presses presses ($(wc -l <"$work/mixed.keys") keys,\
 seed $seed), $delay ms" "$work/mixed.expected" "$work/mixed-$delay.got"
    done
fi
exit "$failed"
