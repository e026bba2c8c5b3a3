#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The installer and the uninstaller clicked through with the keyboard, as a user would,
# under Wine at 96 and at 144 DPI, with a screenshot of every page: welcome, licences,
# users, folder, install, finish (whose ticked "Start KALVORIN 2" starts the program);
# then the uninstaller, which finds the program running and asks to close it, is answered
# OK, and removes everything. Fails when a page does not come, the program does not start,
# or anything is left behind.
# Usage: check_installer_pages.sh SETUP_EXE OUT_DIR DISPLAY -- WINE_RUN...
#   with LOCPATH where a da_DK.UTF-8 locale is, if the system has none
#   DISPLAY "new" starts an X server of its own, so that no other test's window takes the
#   keys; a prefix is made per DPI beside WINE_RUN's
set -euo pipefail
setup=$1 out=$2 display=$3
shift 4
wine_run=("$@")
# Danish, as on a Danish Windows: Wine's own buttons (the message box's Annuller) follow.
export LC_ALL=da_DK.UTF-8 LANG=da_DK.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "$(date +%T) $*"; }
mkdir -p "$out"
prefix=""
# shellcheck source=../../../scripts/lib/x_session.sh
source "$(dirname "$0")/../../../scripts/lib/x_session.sh"
trap '[[ -z $prefix ]] || WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
      stop_x_session' EXIT
if [[ $display == new ]]; then
    start_xvfb /dev/null -screen 0 1280x1024x24
else
    export DISPLAY=$display
fi

# Waits for a visible window of the program whose .exe is CLASS, and takes the newest one,
# cropped with Wine's frame, as OUT/NAME.png. The keys that follow go to that window: with
# no window manager, Wine 10 does not give a new message box the X input focus itself.
shoot() {
    local class=$1 name=$2 window
    window=$(timeout 30 xdotool search --sync --onlyvisible --classname "$class" | tail -n 1) ||
        fail "no window of $class for $name"
    sleep 1.5
    xdotool windowfocus "$window"
    read -r x y width height < <(xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$4}
        /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$out/$name.png"
    step "$out/$name.png"
}
next() { xdotool key "$@"; sleep 1.5; }
program_shown() { xwininfo -root -tree 2>/dev/null | grep -q '"KALVORIN 2": ("kalvorin2.exe"'; }

# A prefix of its own per DPI, beside the one given: wine-run takes the last --prefix.
wine_dir=$(dirname "$("${wine_run[@]}" --print-prefix)")
for dpi in 96 144; do
    wine_dpi=("${wine_run[@]}" --linger 0 --prefix "$wine_dir/pages-$dpi-dpi")
    wine() { "${wine_dpi[@]}" "$@"; }
    prefix=$(wine --print-prefix)
    wine --fresh cmd /c exit 0
    # No window manager: Wine draws the caption and frame itself, as Windows does.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null
    WINEPREFIX=$prefix wineserver -w
    "$(dirname "$0")/wine-has-tahoma" "${wine_dpi[@]}"
    cp "$setup" "$prefix/drive_c/kalvorin2-setup.exe"
    installed="$prefix/drive_c/Program Files/KALVORIN 2"

    step "$dpi DPI: the installer"
    wine 'C:\kalvorin2-setup.exe' >/dev/null 2>&1 &
    shoot kalvorin2-setup.exe "$dpi-dpi-1-velkommen"
    next Return
    shoot kalvorin2-setup.exe "$dpi-dpi-2-licenser"
    next Return
    shoot kalvorin2-setup.exe "$dpi-dpi-3-brugere"
    next Return
    shoot kalvorin2-setup.exe "$dpi-dpi-4-mappe"
    next Return
    for _ in $(seq 60); do [[ -f $installed/uninstall.exe ]] && break; sleep 0.5; done
    [[ -f $installed/kalvorin2.exe && -f $installed/uninstall.exe ]] || fail "nothing installed"
    sleep 2
    shoot kalvorin2-setup.exe "$dpi-dpi-5-installerer"
    next Return
    shoot kalvorin2-setup.exe "$dpi-dpi-6-afslut"
    next Return
    for _ in $(seq 100); do program_shown && break; sleep 0.2; done
    program_shown || fail "Start KALVORIN 2 did not start it"

    step "$dpi DPI: the uninstaller, with the program running"
    wine 'C:\Program Files\KALVORIN 2\uninstall.exe' >/dev/null 2>&1 &
    uninstaller=$!
    shoot uninst.exe "$dpi-dpi-7-afinstaller"
    next Return
    shoot uninst.exe "$dpi-dpi-8-programmet-koerer"
    next Return
    for _ in $(seq 60); do program_shown || break; sleep 0.5; done
    program_shown && fail "the program was not closed"
    sleep 3
    shoot uninst.exe "$dpi-dpi-9-afinstallerer"
    next Return
    shoot uninst.exe "$dpi-dpi-10-afsluttet"
    next Return
    wait "$uninstaller" || fail "the uninstaller ended with status $?"
    [[ ! -e $installed ]] || fail "left behind: $(find "$installed")"
    WINEPREFIX=$prefix wineserver -w
done
echo "every page shown, installed, started, closed and uninstalled"
