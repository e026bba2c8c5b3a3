# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Sourced by every script that shows windows on an X server of its own: starts Xvfb, and
# openbox where a window manager is wanted, each waited for until it answers. Sourcing it
# sets an exit trap that ends them (stop_x_session); a script with an exit trap of its own
# calls stop_x_session in it. Needs Xvfb and x11-utils, and openbox for start_openbox.

x_session_pids=()

# start_xvfb [--display :N] [--detach] LOG [XVFB_OPTION]...
# Starts Xvfb, waits until it answers, and exports DISPLAY. Without --display it takes the
# first display from :100 on that nobody serves: not one that Xvfb -displayfd picks, which
# may still answer from another server on the machine through its abstract socket (one in
# a Debian tree, whose /tmp and so whose lock files are its own). With --display it takes
# that one, or fails if it is served. --detach starts the server in a session of its own,
# with none of the caller's descriptors, and leaves it running on exit (a ctest fixture);
# its process is xvfb_pid either way. The screen is 1024x768x24 unless an option sets one.
# Exits the script when no server starts.
start_xvfb() {
    local display="" detach="" log number
    while [[ $# -gt 0 ]]; do
        case $1 in
            --display) display=$2; shift 2 ;;
            --detach) detach=yes; shift ;;
            *) break ;;
        esac
    done
    log=$1
    shift
    local options=(-nolisten tcp "$@")
    [[ " $* " == *" -screen "* ]] || options+=(-screen 0 1024x768x24)
    if [[ -n $display ]]; then
        if x_session_answers "$display"; then
            echo "FAIL: display $display is taken by another X server" >&2
            exit 1
        fi
        x_session_try "${display#:}" && return 0
    else
        for number in $(seq 100 499); do
            [[ -e /tmp/.X$number-lock ]] && continue
            x_session_answers ":$number" && continue
            x_session_try "$number" && return 0
        done
    fi
    echo "FAIL: Xvfb did not start${display:+ on $display}" >&2
    [[ -s $log ]] && tail -n 5 "$log" >&2
    exit 1
}

x_session_answers() { xdpyinfo -display "$1" >/dev/null 2>&1; }

# Starts Xvfb on display NUMBER with start_xvfb's options, log and detach; true once it
# answers there. A server started at the same time by another script may take the display
# first: ours then ends, and the display may answer meanwhile from the other one, whose
# process the lock file names.
x_session_try() {  # NUMBER
    local number=$1
    if [[ -n $detach ]]; then
        setsid Xvfb ":$number" "${options[@]}" </dev/null >"$log" 2>&1 &
        xvfb_pid=$!
    else
        Xvfb ":$number" "${options[@]}" </dev/null >"$log" 2>&1 &
        xvfb_pid=$!
        x_session_pids+=("$xvfb_pid")
    fi
    for _ in $(seq 100); do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        if [[ $(tr -d ' \n' 2>/dev/null <"/tmp/.X$number-lock") == "$xvfb_pid" ]] &&
            x_session_answers ":$number"; then
            export DISPLAY=:$number
            return 0
        fi
        sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    [[ -n $detach ]] || unset 'x_session_pids[-1]'
    return 1
}

# start_openbox LOG: starts openbox on DISPLAY and waits until it manages windows. The work
# area is the last thing openbox sets as it starts: before it, a window mapped can be left
# unmapped for good.
start_openbox() {
    openbox --sm-disable >"$1" 2>&1 &
    x_session_pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && return 0
        kill -0 "${x_session_pids[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: openbox did not start" >&2
    cat "$1" >&2
    exit 1
}

# Ends the servers started here, the last first, and waits until they have: Xvfb removes
# its lock file and socket as it ends, and the display is free again only then.
stop_x_session() {
    local index
    for ((index = ${#x_session_pids[@]} - 1; index >= 0; index--)); do
        kill "${x_session_pids[index]}" 2>/dev/null || true
    done
    for index in "${!x_session_pids[@]}"; do
        wait "${x_session_pids[index]}" 2>/dev/null || true
    done
    x_session_pids=()
}
trap stop_x_session EXIT

# layout_point WINDOW X Y: the point X,Y of the program's layout at 15 twips to the pixel,
# where its window is 512 x 349, in the window as it is now: the window grows with the
# desktop's font, and every place with it.
layout_point() {
    local width height
    read -r width height < <(xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
    echo "$(($2 * width / 512)) $(($3 * height / 349))"
}

# click_layout WINDOW X Y BUTTON: clicks the point X,Y of the layout (layout_point).
click_layout() {
    local at
    read -r -a at < <(layout_point "$1" "$2" "$3")
    xdotool mousemove --window "$1" "${at[0]}" "${at[1]}" click "$4"
}
