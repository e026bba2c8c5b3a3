# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Sourced by the scripts that make a thing once for every caller on the machine: a tree, a
# Wine prefix, a store of files. A thing counts as made only once its mark is written,
# last, so that one broken off is made again; callers at the same time take turns on a
# lock file beside it, and the second finds the first one's thing made.

# once_lock LOCK [MESSAGE]: opens LOCK on a descriptor of its own, once_fd, and holds it
# alone, saying MESSAGE on standard error first when another caller holds it. It is held
# until once_unlock, or until the script and whatever inherited once_fd have ended: run a
# program that outlives the script with {once_fd}>&-.
once_lock() {
    exec {once_fd}>"$1"
    if ! flock -n "$once_fd"; then
        [[ -z ${2:-} ]] || echo "$2" >&2
        flock "$once_fd"
    fi
}

# once_share LOCK: holds LOCK shared from here on (opened on once_fd unless once_lock has
# it), as a user of the thing, so that no caller takes it alone to remove the thing.
once_share() {
    [[ -n ${once_fd:-} ]] || exec {once_fd}>"$1"
    flock -s "$once_fd"
}

once_unlock() {
    exec {once_fd}>&-
    once_fd=
}

# once_made MARK: whether the thing is made.
once_made() { [[ -f $1 ]]; }

# once_mark MARK [COMMAND...]: marks the thing made, with the time; through COMMAND (sudo)
# where the caller may not write there itself.
once_mark() {
    local mark=$1
    shift
    date -u +%FT%TZ | "$@" tee "$mark" >/dev/null
}
