# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Sourced by the checks of the real program on an X server of their own. The servers they
# start are added to the caller's array pids, for its exit trap to end.

# Starts Xvfb on a display nobody serves, the first free one from FIRST to LAST, and
# exports DISPLAY: one that Xvfb -displayfd picks may still answer from another server on
# the machine through its abstract socket. Exits the check when none starts.
start_xvfb() {  # FIRST LAST LOG
    local candidate
    for candidate in $(seq "$1" "$2"); do
        [[ -e /tmp/.X$candidate-lock ]] && continue
        xdpyinfo -display ":$candidate" >/dev/null 2>&1 && continue
        # -noreset: the server would reset as each client of these checks lets go of it.
        Xvfb ":$candidate" -screen 0 1024x768x24 -nolisten tcp -noreset >"$3" 2>&1 &
        pids+=($!)
        for _ in $(seq 50); do
            xdpyinfo -display ":$candidate" >/dev/null 2>&1 && break
            sleep 0.1
        done
        if kill -0 "${pids[-1]}" 2>/dev/null; then
            export DISPLAY=:$candidate
            return 0
        fi
    done
    echo "FAIL: Xvfb did not start"
    exit 1
}

# Starts openbox and waits until it manages windows. The work area is the last thing
# openbox sets as it starts: before it, a window mapped can be left unmapped for good.
start_openbox() {  # LOG
    openbox --sm-disable >"$1" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && return 0
        sleep 0.1
    done
    echo "FAIL: openbox did not start"
    cat "$1"
    exit 1
}
