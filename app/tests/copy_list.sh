# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Sourced by the bursts' checks, for reading a list back as a user copies it.

# copy_list: prints every line of the list after the control with the keyboard, through its
# context menu's last entry, Kopiér alle, and the clipboard. Opened from the keyboard, Tab to
# the list and the Menu key: in Wine's own desktop the window's X window holds the frame
# Wine draws, and a click placed by the window's layout lands above the list. Keys before
# the menu is up go to the list, which they do not change: the menu is then opened again,
# for longer. Needs xdotool and xclip.
copy_list() {
    local copied='' wait
    # Emptied first: under Wine the clipboard outlives the program.
    echo -n | xclip -selection clipboard >/dev/null 2>&1
    xdotool key Tab
    for wait in 0.5 1 2; do
        sleep 0.3
        xdotool key Menu
        sleep "$wait"
        xdotool key Up Return
        sleep 0.3
        copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [[ -n $copied ]] && break
        xdotool key Escape
    done
    printf '%s\n' "$copied"
}
