#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The MSI in a fresh prefix, as a managed install runs it: msiexec /i /qn puts the shipped
# folder into Program Files with a Start-menu entry and one entry in the list of installed
# programs; a newer MSI, made from the same sources with a higher version, replaces it while
# the program runs, which it closes, and leaves one entry; msiexec /x /qn while a
# kalvorin2.exe that does not close runs fails with 1603 and changes nothing; msiexec /x /qn
# while the program runs closes it and leaves the prefix as it was.
# Usage: check_msi.sh MSI FOLDER MAKE_MSI DISPLAY UNCLOSABLE_EXE -- WINE_RUN...
#   MAKE_MSI is make_msi.sh; the newer MSI is made with it beside the folder.
set -euo pipefail
msi=$1 folder=$2 make_msi=$3 unclosable=$5
export DISPLAY=$4
shift 6
wine_run=("$@")
# shellcheck source=fresh_prefix.sh
source "$(dirname "$0")/fresh_prefix.sh"

install_dir="$prefix/drive_c/Program Files/KALVORIN 2"
install_win='C:\Program Files\KALVORIN 2'
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# What is in the prefix, files, folders and registry keys, as in check_installer.sh; and
# leaving out the empty containers Windows Installer makes for its own records on first
# use (Products, UpgradeCodes...), which every Windows has. A record of KALVORIN 2 left
# in them is a key below them, and counts.
snapshot() {
    wait_all
    (cd "$prefix" && find drive_c -type f ! -ipath '*/temp/*' ! -path '*/windows/*' | sort)
    find "$prefix/drive_c" -mindepth 1 -type d ! -ipath '*/temp*' ! -path '*/windows*' | sort
    sed -n 's/^\(\[[^]]*\]\).*/\1/p' "$prefix/system.reg" "$prefix/user.reg" |
        grep -vxF '[Console]' |
        grep -vxE '\[Software\\\\Classes\\\\Installer\\\\[A-Za-z]+\]' |
        grep -vxE '\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Installer\\\\(UpgradeCodes|UserData\\\\S-1-5-18\\\\[A-Za-z]+)\]' |
        sort
}
# The entries in the list of installed programs named KALVORIN 2, as "Name value" lines,
# one block an entry.
entries() {
    rm -f entries.reg
    run reg export "$uninstall" 'entries.reg' /y /reg:64 >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 entries.reg | tr -d '\r' | awk '
        /^\[/ { if (block ~ /"DisplayName"="KALVORIN 2"/) printf "%s", block; block = "" }
        /^"(DisplayName|DisplayVersion|Publisher|Comments)"=/ { block = block $0 "\n" }
        END { if (block ~ /"DisplayName"="KALVORIN 2"/) printf "%s", block }'
}
check_installed() {
    local version=$1 expected actual
    expected=$(cd "$folder" && find . -type f | sort)
    actual=$(cd "$install_dir" && find . -type f | sort)
    [[ $actual == "$expected" ]] ||
        fail "installed files differ from the folder: $(diff <(echo "$expected") <(echo "$actual"))"
    local menu
    menu=$(find "$prefix/drive_c" -path '*/Start Menu/Programs/KALVORIN 2.lnk' | head -n 1)
    [[ -n $menu ]] || fail "no Start-menu entry"
    tr -d '\0' <"$menu" | grep -aq "Omregn tidspunkter til decimaltal" ||
        fail "the Start-menu entry has no description"
    local list
    list=$(entries)
    [[ $(grep -c '^"DisplayName"' <<<"$list") == 1 ]] || fail "not one entry: $list"
    for value in '"DisplayVersion"="'"$version"'"' '"Publisher"="KALVORIN"' \
        '"Comments"="Omregn tidspunkter til decimaltal og decimaltal til timer, minutter og sekunder"'; do
        grep -qxF -- "$value" <<<"$list" || fail "the entry lacks $value; it reads: $list"
    done
}

step "a newer MSI from the same sources"
work=$(dirname "$folder")
(cd "$work" && bash "$make_msi" 1.0.1 "$(basename "$folder")" "$PWD/kalvorin2-newer.msi")
cp "$msi" "$prefix/drive_c/kalvorin2.msi"
cp "$work/kalvorin2-newer.msi" "$prefix/drive_c/kalvorin2-newer.msi"

step "the prefix before"
snapshot >msi_before.txt
step "msiexec /i /qn"
timeout 300 "${wine_run[@]}" --linger 0 msiexec /i 'C:\kalvorin2.msi' /qn || fail "msiexec /i failed"
wait_all
check_installed 1.00
step "the newer MSI over it while the program runs: it is closed first"
start_program "$install_win\\kalvorin2.exe"
status=$(msiexec_status /i 'C:\kalvorin2-newer.msi' /qn)
[[ $status == 0 ]] || fail "msiexec /i of the newer MSI: status $status"
window_shown && fail "the running program was not closed"
wait_all
check_installed 1.0.1

# Everything a failed removal could change: the files with their contents, and the entry.
state() {
    (cd "$prefix/drive_c" && find . -path ./windows -prune -o -type f ! -ipath '*/temp/*' \
        -print0 | sort -z | xargs -0 md5sum)
    entries
}
step "msiexec /x /qn while a kalvorin2.exe that does not close runs: 1603, nothing changed"
cp "$install_dir/kalvorin2.exe" program.exe
cp "$unclosable" "$install_dir/kalvorin2.exe"
run "$install_win\\kalvorin2.exe" >/dev/null 2>&1 &
wait_for_process
state >msi_running_before.txt
status=$(msiexec_status /x 'C:\kalvorin2-newer.msi' /qn)
[[ $status == 1603 ]] || fail "msiexec /x while it runs: status $status, not 1603"
state >msi_running_after.txt
diff msi_running_before.txt msi_running_after.txt || fail "the failed removal changed something"
kill_all
wait
cp program.exe "$install_dir/kalvorin2.exe"

step "msiexec /x /qn while the program runs: it is closed, and nothing is left"
start_program "$install_win\\kalvorin2.exe"
status=$(msiexec_status /x 'C:\kalvorin2-newer.msi' /qn)
[[ $status == 0 ]] || fail "msiexec /x: status $status"
window_shown && fail "the running program was not closed"
[[ ! -e $install_dir ]] || fail "left behind: $(find "$install_dir")"
[[ -z $(entries) ]] || fail "the entry is left behind: $(entries)"
snapshot >msi_after.txt
diff msi_before.txt msi_after.txt || fail "the prefix differs after msiexec /x (- before, + after)"
echo "installed, upgraded and removed while running without a trace, and refused to remove what would not close"
