#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Builds the installer (kalvorin2.nsi) of the shipped folder with makensis, signing the
# uninstaller and the installer with sign.sh beside this script when it is given a
# certificate.
# Usage: make_installer.sh OUTPUT VERSION FOLDER LISTS LICENCE WAITER ICON
#   LISTS is where deploy.sh wrote the lists of files, beside the MSI's kalvorin2.wxs;
#   WAITER is uninstall.exe.
set -euo pipefail
out=$1 version=$2 folder=$3 lists=$4 licence=$5 waiter=$6 icon=$7
here=$(cd "$(dirname "$0")" && pwd)

# The installed size, for the list of installed programs.
size_kb=$(find "$folder" -type f -printf '%s\n' | awk '{ s += $1 } END { print int((s + 1023) / 1024) }')
# The installer finds and removes an install from the MSI by the MSI's upgrade code.
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]\{36\}\)".*/\1/p' "$lists/kalvorin2.wxs")
[[ $upgrade_code =~ ^[0-9A-F-]{36}$ ]] || { echo "no upgrade code in $lists/kalvorin2.wxs" >&2; exit 1; }
makensis -V2 -DVERSION="$version" -DFOLDER="$folder" -DLISTS="$lists" -DLICENCE="$licence" \
    -DWAITER="$waiter" -DICON="$icon" -DSIGN="$here/sign.sh" -DOUTFILE="$out" \
    -DSIZE_KB="$size_kb" -DMSI_UPGRADE_CODE="{$upgrade_code}" "$here/kalvorin2.nsi"
