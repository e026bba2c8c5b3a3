#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The installer in a fresh prefix: a silent install puts the shipped folder into Program
# Files, a Start-menu entry and an uninstall entry with name, version, publisher and icon;
# the installed program starts and shows its window, with nothing but its own folder; a
# silent uninstall then leaves no file, shortcut or registry key behind.
# Usage: check_installer.sh SETUP_EXE FOLDER DISPLAY -- WINE_RUN...
set -euo pipefail
setup=$1 folder=$2
export DISPLAY=$3
shift 4
wine_run=("$@")
export LC_ALL=C.UTF-8 LANG=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "$(date +%T) $*"; }
# The Wine server ends with the last program, so that waiting for it waits for them.
run() { "${wine_run[@]}" --linger 0 "$@"; }
# A fresh prefix, made anew by wine-run, which names it after the locale.
prefix=$(run --print-prefix)
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
rm -rf "$prefix"
run cmd /c exit 0
wait_all() { timeout 300 env WINEPREFIX="$prefix" wineserver -w || fail "Wine's programs did not end"; }
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\KALVORIN2'
install_dir="$prefix/drive_c/Program Files/KALVORIN 2"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/KALVORIN 2.lnk"

# What is in the prefix, files and registry keys, leaving out what Wine itself keeps
# changing (temporary files, its own caches and its time stamps).
snapshot() {
    wait_all
    (cd "$prefix" && find drive_c -type f ! -ipath '*/temp/*' ! -path '*/windows/*' | sort)
    sed -n 's/^\(\[[^]]*\]\).*/\1/p' "$prefix/system.reg" "$prefix/user.reg" | sort
}

step "the prefix before"
snapshot >before.txt
step "silent install"
timeout 300 "${wine_run[@]}" --linger 0 "$setup" /S || fail "the installer failed or hung"
wait_all

[[ -f $install_dir/kalvorin2.exe && -f $install_dir/uninstall.exe ]] || fail "nothing installed in $install_dir"
expected=$( (cd "$folder" && find . -type f | sort; echo ./uninstall.exe) | sort)
actual=$(cd "$install_dir" && find . -type f | sort)
[[ $actual == "$expected" ]] || fail "installed files differ from the folder: $(diff <(echo "$expected") <(echo "$actual"))"
[[ -f $shortcut ]] || fail "no Start-menu entry"

entry=$(run reg query "$key" /reg:64 | tr -d '\r')
for expected_value in "DisplayName REG_SZ KALVORIN 2" "DisplayVersion REG_SZ 1.00" \
    "Publisher REG_SZ KALVORIN" 'DisplayIcon REG_SZ C:\Program Files\KALVORIN 2\kalvorin2.exe,0' \
    'UninstallString REG_SZ "C:\Program Files\KALVORIN 2\uninstall.exe"'; do
    grep -qF -- "$expected_value" <<<"$(sed 's/^ *//; s/    / /g' <<<"$entry")" ||
        fail "the uninstall entry lacks '$expected_value'; it reads: $entry"
done

# The installed program, with no DLL search path of the build: only its own folder. Its
# window is told from other tests' windows of the same title by its class, the .exe.
step "starting the installed program"
run 'C:\Program Files\KALVORIN 2\kalvorin2.exe' >/dev/null 2>&1 &
shown=""
for _ in $(seq 300); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"KALVORIN 2": ("kalvorin2.exe"'; then
        shown=yes
        break
    fi
    sleep 0.1
done
WINEPREFIX=$prefix wineserver -k || true
wait
[[ -n $shown ]] || fail "the installed program showed no window"

step "silent uninstall"
timeout 300 "${wine_run[@]}" --linger 0 'C:\Program Files\KALVORIN 2\uninstall.exe' /S ||
    fail "the uninstaller failed or hung"
wait_all
[[ ! -e $install_dir ]] || fail "left behind: $(find "$install_dir")"
[[ ! -e $shortcut ]] || fail "the Start-menu entry is left behind"
if run reg query "$key" /reg:64 >/dev/null 2>&1; then fail "the uninstall key is left behind"; fi
step "the prefix after"
snapshot >after.txt
diff before.txt after.txt || fail "the prefix differs after the uninstall (- before, + after)"
echo "installed, started, and uninstalled without a trace"
