# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Sourced by the installers' checks, after they set wine_run: a fresh Wine prefix, made anew
# by wine-run (which names it after the locale), and the helpers that run programs in it and
# watch their windows (on DISPLAY).
# The Wine server ends with the last program, so that waiting for it waits for them, and
# every program in the prefix is ended when the check ends.
export LC_ALL=C.UTF-8 LANG=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }
# A command that fails outside a test of its own ends the check (set -e), in a function
# too (set -E): say which, as fail would.
set -E
trap 'echo "FAIL: line $LINENO of ${BASH_SOURCE[0]##*/}: $BASH_COMMAND" >&2' ERR
step() { echo "$(date +%T) $*"; }
# wine_run is the caller's.
# shellcheck disable=SC2154
run() { "${wine_run[@]}" --linger 0 "$@"; }
prefix=$(run --print-prefix)
run --fresh cmd /c exit 0
wait_all() { timeout 300 env WINEPREFIX="$prefix" wineserver -w || fail "Wine's programs did not end"; }
kill_all() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }
trap kill_all EXIT

window_shown() { xwininfo -root -tree 2>/dev/null | grep -q '"KALVORIN 2": ("kalvorin2.exe"'; }
# Starts the program WIN (with its ARGUMENTS) and waits for its window (told from other tests' windows of the
# same title by its class, the .exe), as a person waits for a program to come up.
start_program() {
    run "$@" >/dev/null 2>&1 &
    for _ in $(seq 300); do
        window_shown && return
        sleep 0.1
    done
    fail "$* showed no window"
}
# Runs msiexec with ARGS and prints its exit status, whole: Wine hands a Unix caller only
# its low byte (1603 would be 67).
msiexec_status() {
    local output
    output=$(timeout 300 "${wine_run[@]}" --linger 0 cmd /v:on /c \
        "start /wait msiexec $* & echo status !errorlevel!") || true
    tr -d '\r' <<<"$output" | sed -n 's/^status //p'
}
# Waits for a kalvorin2.exe to run, for a program without a window: as long as a program
# takes to start.
wait_for_process() {
    for _ in $(seq 100); do
        run tasklist 2>/dev/null | tr -d '\r' | grep -qi '^kalvorin2\.exe ' && return
        sleep 0.1
    done
    fail "no kalvorin2.exe started"
}
