#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The installer and uninstaller in a fresh prefix, silently, as a deployment script uses
# them:
# - an install into a folder of its own (spaces, Danish letters), then a second install
#   with no folder given while the program runs: the program is closed, the second goes over
#   the first, and there is one uninstall entry;
# - an install for the current user only, then one for all users: the first is removed;
# - an uninstall while a kalvorin2.exe that does not close runs: it fails with status 3 and
#   changes nothing;
# - an uninstall while the program runs with its input dialog up: it is closed, and when
#   the command returns the folder, the shortcuts and the entry are gone and the prefix is
#   as it was before.
# Usage: check_installer.sh SETUP_EXE FOLDER DISPLAY UNCLOSABLE_EXE OPEN_DIALOG_EXE -- WINE_RUN...
set -euo pipefail
setup=$1 folder=$2 unclosable=$4 open_dialog=$5
export DISPLAY=$3
shift 6
wine_run=("$@")
# shellcheck source=fresh_prefix.sh
source "$(dirname "$0")/fresh_prefix.sh"

key='Software\Microsoft\Windows\CurrentVersion\Uninstall\KALVORIN2'
programs_win='C:\Program Files\KALVORIN 2'
programs_dir="$prefix/drive_c/Program Files/KALVORIN 2"
own_win='C:\Egen Mappe æø\KAL'
own_dir="$prefix/drive_c/Egen Mappe æø/KAL"
# A Windows path: the backslash before the user's name escapes nothing.
# shellcheck disable=SC1003
user_win='C:\users\'"$(id -un)"'\AppData\Local\Programs\KALVORIN 2'
user_dir="$prefix/drive_c/users/$(id -un)/AppData/Local/Programs/KALVORIN 2"
all_menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/KALVORIN 2.lnk"
user_menu="$prefix/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/KALVORIN 2.lnk"
user_desktop="$prefix/drive_c/users/$(id -un)/Desktop/KALVORIN 2.lnk"

# What is in the prefix, files and registry keys, leaving out what Wine itself keeps
# changing (temporary files, its own caches and its time stamps), the console settings it
# writes when a console program (taskkill) first runs, and the list of the user's installed
# programs, which Windows keeps whether empty or not.
snapshot() {
    wait_all
    (cd "$prefix" && find drive_c -type f ! -ipath '*/temp/*' ! -path '*/windows/*' | sort)
    sed -n 's/^\(\[[^]]*\]\).*/\1/p' "$prefix/system.reg" "$prefix/user.reg" |
        grep -vxF -e '[Console]' -e '[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall]' | sort
}
# The uninstall entry under ROOT (HKLM or HKCU), one value a line as "Name value"; empty
# when there is none. Exported to a file, in UTF-16: reg query's console output loses the
# Danish letters.
entry() {
    rm -f entry.reg
    run reg export "$1\\$key" 'entry.reg' /y /reg:64 >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 entry.reg | tr -d '\r' |
        sed -n 's/^"\([A-Za-z]*\)"=\(dword:\)\{0,1\}"\{0,1\}\(.*\)$/\1 \3/p' |
        sed 's/"$//; s/\\\(["\\]\)/\1/g'
}
# Runs a Windows program, and fails unless it ends with status EXPECTED.
expect_status() {
    local expected=$1 status=0
    shift
    timeout 300 "${wine_run[@]}" --linger 0 "$@" || status=$?
    [[ $status == "$expected" ]] || fail "$* ended with status $status, not $expected"
}
# Checks an install in Unix folder DIR, Windows folder WIN, with its entry under ROOT and
# its Start-menu entry MENU.
check_installed() {
    local dir=$1 win=$2 root=$3 menu=$4
    [[ -f $dir/kalvorin2.exe ]] || fail "nothing installed in $dir"
    local expected actual
    expected=$( (cd "$folder" && find . -type f; echo ./uninstall.exe; echo ./uninst.exe) | sort)
    actual=$(cd "$dir" && find . -type f | sort)
    [[ $actual == "$expected" ]] ||
        fail "installed files differ from the folder: $(diff <(echo "$expected") <(echo "$actual"))"
    [[ -f $menu ]] || fail "no Start-menu entry $menu"
    tr -d '\0' <"$menu" | grep -aq "Omregn tidspunkter til decimaltal" ||
        fail "the Start-menu entry has no description"
    local values
    values=$(entry "$root")
    for value in "DisplayName KALVORIN 2" "DisplayVersion 1.00" "Publisher KALVORIN" \
        "DisplayIcon $win\\kalvorin2.exe,0" "InstallLocation $win" \
        "UninstallString \"$win\\uninstall.exe\"" "QuietUninstallString \"$win\\uninstall.exe\" /S"; do
        grep -qxF -- "$value" <<<"$values" || fail "the $root entry lacks '$value'; it reads: $values"
    done
}
# Exactly one install: the entry under ROOT, none under the other, and no other folder.
check_only() {
    local root=$1 dir=$2 other
    [[ $root == HKLM ]] && other=HKCU || other=HKLM
    [[ -z $(entry "$other") ]] || fail "a second uninstall entry under $other: $(entry "$other")"
    for candidate in "$programs_dir" "$own_dir" "$user_dir"; do
        [[ $candidate == "$dir" || ! -e $candidate ]] || fail "an orphaned install in $candidate"
    done
}
# Everything an uninstall could change: the files with their contents, and the entry.
state() {
    (cd "$prefix/drive_c" && find . -path ./windows -prune -o -type f ! -ipath '*/temp/*' \
        -print0 | sort -z | xargs -0 md5sum)
    entry HKLM
    entry HKCU
}

step "the prefix before"
snapshot >before.txt

# /D= is the rest of the command line, unquoted, as typed in a Windows console.
step "silent install into $own_win"
expect_status 0 "$setup" /S '/D=C:\Egen' 'Mappe' 'æø\KAL'
wait_all
check_installed "$own_dir" "$own_win" HKLM "$all_menu"
check_only HKLM "$own_dir"
[[ ! -e $user_desktop ]] || fail "a desktop shortcut nobody asked for"

step "the installed program starts, with nothing but its own folder"
start_program "$own_win\\kalvorin2.exe"
step "a second silent install while it runs: it is closed, and the install goes over the first"
expect_status 0 "$setup" /S
window_shown && fail "the running program was not closed"
check_installed "$own_dir" "$own_win" HKLM "$all_menu"
check_only HKLM "$own_dir"
wait_all

step "an install for the current user only, with a desktop shortcut, replaces it"
expect_status 0 "$setup" /S /CurrentUser /DESKTOP
wait_all
check_installed "$user_dir" "$user_win" HKCU "$user_menu"
check_only HKCU "$user_dir"
[[ -f $user_desktop ]] || fail "no desktop shortcut with /DESKTOP"
[[ ! -e $all_menu ]] || fail "the all-users Start-menu entry is left behind"

step "an install for all users replaces that in turn, into Program Files"
expect_status 0 "$setup" /S /AllUsers
wait_all
check_installed "$programs_dir" "$programs_win" HKLM "$all_menu"
check_only HKLM "$programs_dir"
[[ ! -e $user_menu && ! -e $user_desktop ]] || fail "the current user's shortcuts are left behind"

step "a kalvorin2.exe that does not close: the silent uninstall fails and changes nothing"
cp "$programs_dir/kalvorin2.exe" program.exe
cp "$unclosable" "$programs_dir/kalvorin2.exe"
run "$programs_win\\kalvorin2.exe" >/dev/null 2>&1 &
sleep 2
state >running_before.txt
expect_status 3 "$programs_win\\uninstall.exe" /S
state >running_after.txt
diff running_before.txt running_after.txt || fail "the failed uninstall changed something"
step "and so does a silent install"
expect_status 3 "$setup" /S
state >running_after.txt
diff running_before.txt running_after.txt || fail "the failed install changed something"
kill_all
wait
cp program.exe "$programs_dir/kalvorin2.exe"

step "silent uninstall while the program runs with its input dialog up"
start_program "$programs_win\\kalvorin2.exe"
run "$open_dialog" || fail "the program opened no input dialog"
expect_status 0 "$programs_win\\uninstall.exe" /S
# At once, not after Wine's programs have ended: the command must have waited.
[[ ! -e $programs_dir ]] || fail "left behind when the uninstall returned: $(find "$programs_dir")"
[[ ! -e $all_menu ]] || fail "the Start-menu entry is left behind"
[[ -z $(entry HKLM) ]] || fail "the uninstall entry is left behind"
window_shown && fail "the running program was not closed"
step "the prefix after"
snapshot >after.txt
diff before.txt after.txt || fail "the prefix differs after the uninstall (- before, + after)"
echo "installed, upgraded, moved, refused while running, and uninstalled without a trace"
