# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Sourced by the installers' checks, after they set wine_run: a fresh Wine prefix, made anew
# by wine-run (which names it after the locale), and the helpers that run programs in it.
# The Wine server ends with the last program, so that waiting for it waits for them, and
# every program in the prefix is ended when the check ends.
export LC_ALL=C.UTF-8 LANG=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "$(date +%T) $*"; }
# wine_run is the caller's.
# shellcheck disable=SC2154
run() { "${wine_run[@]}" --linger 0 "$@"; }
prefix=$(run --print-prefix)
run --fresh cmd /c exit 0
wait_all() { timeout 300 env WINEPREFIX="$prefix" wineserver -w || fail "Wine's programs did not end"; }
kill_all() { WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }
trap kill_all EXIT
