#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The installer and the MSI in one fresh prefix, silently: there is only ever one install,
# whichever way it came.
# - the MSI, then the installer over it: the installer removes the MSI's install first;
# - the MSI over the installer's install, for all users and for the current user: refused,
#   with its Danish message, and nothing changed;
# - the installer's install removed, then a newer MSI, then the installer over it while the
#   program runs from the MSI's folder: it is closed, and the MSI's install removed;
# - the installer's uninstall at the end leaves the prefix as it was.
# After each step: one entry in the list of installed programs, one Start-menu entry, and
# the program starts from it.
# Usage: check_installers_together.sh SETUP_EXE MSI FOLDER MAKE_MSI DISPLAY -- WINE_RUN...
#   MAKE_MSI is make_msi.sh; the newer MSI is made with it beside the folder.
set -euo pipefail
setup=$1 msi=$2 folder=$3 make_msi=$4
export DISPLAY=$5
shift 6
wine_run=("$@")
# shellcheck source=fresh_prefix.sh
source "$(dirname "$0")/fresh_prefix.sh"

programs_win='C:\Program Files\KALVORIN 2'
programs_dir="$prefix/drive_c/Program Files/KALVORIN 2"
user_dir="$prefix/drive_c/users/$(id -un)/AppData/Local/Programs/KALVORIN 2"
uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall'

# What is in the prefix, as in check_msi.sh; but for the user's own programs folder, which
# an install for the current user makes and leaves, as Windows keeps it.
snapshot() {
    wait_all
    (cd "$prefix" && find drive_c -type f ! -ipath '*/temp/*' ! -path '*/windows/*' | sort)
    find "$prefix/drive_c" -mindepth 1 -type d ! -ipath '*/temp*' ! -path '*/windows*' \
        ! -path '*/AppData/Local/Programs' | sort
    sed -n 's/^\(\[[^]]*\]\).*/\1/p' "$prefix/system.reg" "$prefix/user.reg" |
        grep -vxF -e '[Console]' -e '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall]' |
        grep -vxE '\[Software\\\\Classes\\\\Installer\\\\[A-Za-z]+\]' |
        grep -vxE '\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Installer\\\\(UpgradeCodes|UserData\\\\S-1-5-18\\\\[A-Za-z]+)\]' |
        sort
}
# The entries named KALVORIN 2 in the lists of installed programs of the machine and of
# the user, one "ROOT DisplayVersion" line each.
entries() {
    local root
    for root in HKLM HKCU; do
        rm -f entries.reg
        run reg export "$root\\$uninstall" 'entries.reg' /y /reg:64 >/dev/null 2>&1 || continue
        iconv -f UTF-16 -t UTF-8 entries.reg | tr -d '\r' | awk -v root="$root" '
            function flush() { if (name == "KALVORIN 2") print root " " version; name = version = "" }
            /^\[/ { flush() }
            /^"DisplayName"=/ { name = substr($0, 16, length($0) - 16) }
            /^"DisplayVersion"=/ { version = substr($0, 19, length($0) - 19) }
            END { flush() }'
    done
}
menu_entries() { find "$prefix/drive_c" -path '*/Start Menu/Programs/*' -name 'KALVORIN 2.lnk'; }
# One install: one entry (ROOT VERSION), the installed files of DIR (from the installer
# when UNINSTALLER is yes), one Start-menu entry, and the program starting from it,
# closed again as its close button would.
check_one() {
    local expected_entry=$1 dir=$2 uninstaller=$3
    local list
    list=$(entries)
    [[ $list == "$expected_entry" ]] || fail "not the one entry $expected_entry: ${list:-none}"
    local expected actual
    [[ -d $dir ]] || fail "no installed folder $dir"
    expected=$( (cd "$folder" && find . -type f
        if [[ $uninstaller == yes ]]; then echo ./uninstall.exe; echo ./uninst.exe; fi) | sort)
    actual=$(cd "$dir" && find . -type f | sort)
    [[ $actual == "$expected" ]] ||
        fail "installed files differ: $(diff <(echo "$expected") <(echo "$actual"))"
    for other in "$programs_dir" "$user_dir"; do
        [[ $other == "$dir" || ! -e $other ]] || fail "a second install in $other: $(ls "$other")"
    done
    local menu
    menu=$(menu_entries)
    [[ -n $menu && $(wc -l <<<"$menu") == 1 ]] || fail "not one Start-menu entry: ${menu:-none}"
    window_shown && fail "a KALVORIN 2 window before the start"
    local windows_menu
    windows_menu=$(run winepath -w "$menu" 2>/dev/null | tr -d '\r')
    start_program start "$windows_menu"
    run taskkill /im kalvorin2.exe >/dev/null 2>&1
    wait_all
    window_shown && fail "KALVORIN 2 did not close"
    return 0
}
# Everything a refused install could change: the files with their contents, and the entries.
state() {
    (cd "$prefix/drive_c" && find . -path ./windows -prune -o -type f ! -ipath '*/temp/*' \
        -print0 | sort -z | xargs -0 md5sum)
    entries
}

step "a newer MSI from the same sources"
work=$(dirname "$folder")
(cd "$work" && bash "$make_msi" 1.0.1 "$(basename "$folder")" "$PWD/kalvorin2-together-newer.msi")
cp "$msi" "$prefix/drive_c/kalvorin2.msi"
cp "$work/kalvorin2-together-newer.msi" "$prefix/drive_c/kalvorin2-newer.msi"

step "the prefix before"
snapshot >together_before.txt

step "the MSI"
[[ $(msiexec_status /i 'C:\kalvorin2.msi' /qn) == 0 ]] || fail "msiexec /i failed"
wait_all
check_one "HKLM 1.00" "$programs_dir" no

step "the installer over it, for all users: the MSI's install is removed first"
timeout 300 "${wine_run[@]}" --linger 0 "$setup" /S /AllUsers || fail "the installer failed"
wait_all
check_one "HKLM 1.00" "$programs_dir" yes

# Refused with Windows Installer's status for a launch condition not met, and nothing
# changed. Under /qn Wine neither shows nor logs the condition's message: that it is the
# one the condition comes with is read from the MSI.
message="KALVORIN 2 er allerede installeret med installationsprogrammet. Fjern den installation først (under Apps eller Programmer og funktioner), og installer så igen."
msiinfo export "$msi" LaunchCondition | tr -d '\r' |
    grep -qxF "Installed OR NOT (NSIS_ALLUSERS OR NSIS_CURRENTUSER)	$message" ||
    fail "the MSI has no launch condition against the installer's install with its message"
refused() {
    local status
    state >refused_before.txt
    status=$(msiexec_status /i 'C:\kalvorin2.msi' /qn)
    wait_all
    [[ $status == 1603 ]] || fail "msiexec /i over the installer's install: status $status, not 1603"
    state >refused_after.txt
    diff refused_before.txt refused_after.txt || fail "the refused MSI changed something"
}
step "the MSI over the installer's install for all users: refused"
refused
check_one "HKLM 1.00" "$programs_dir" yes

step "the installer for the current user, and the MSI over that: refused"
timeout 300 "${wine_run[@]}" --linger 0 "$setup" /S /CurrentUser || fail "the installer failed"
wait_all
check_one "HKCU 1.00" "$user_dir" yes
refused
check_one "HKCU 1.00" "$user_dir" yes

step "the installer's install removed, and a newer MSI"
user_win=$(run winepath -w "$user_dir" 2>/dev/null | tr -d '\r')
timeout 300 "${wine_run[@]}" --linger 0 "$user_win\\uninstall.exe" /S || fail "the uninstall failed"
[[ -z $(entries) ]] || fail "an entry is left: $(entries)"
[[ $(msiexec_status /i 'C:\kalvorin2-newer.msi' /qn) == 0 ]] || fail "msiexec /i failed"
wait_all
check_one "HKLM 1.0.1" "$programs_dir" no

step "the installer over it while the program runs from the MSI's folder"
start_program "$programs_win\\kalvorin2.exe"
timeout 300 "${wine_run[@]}" --linger 0 "$setup" /S || fail "the installer failed"
window_shown && fail "the running program was not closed"
wait_all
check_one "HKLM 1.00" "$programs_dir" yes

step "the installer's uninstall"
timeout 300 "${wine_run[@]}" --linger 0 "$programs_win\\uninstall.exe" /S || fail "the uninstall failed"
snapshot >together_after.txt
diff together_before.txt together_after.txt || fail "the prefix differs at the end (- before, + after)"
echo "one install at a time, from the installer over the MSI and refused by the MSI over the installer"
