#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Builds the MSI of the shipped folder with wixl, in the folder that holds the folder,
# kalvorin2.wxs and kalvorin2.ico (wixl finds files relative to the .wxs).
# Usage: make_msi.sh VERSION FOLDER_NAME OUTPUT
set -euo pipefail
version=$1 name=$2 out=$3
(cd "$name" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) | sed "s|^|$name/|" |
    wixl-heat -p "$name/" --component-group Files --var var.Folder --directory-ref INSTALLDIR \
        --win64 >msi_files.wxs
# wixl's GLib warnings on the Package element's attributes it does not know are noise.
wixl -a x64 -D "Version=$version" -D "Folder=$name" -D Win64=yes -o "$out" \
    kalvorin2.wxs msi_files.wxs 2> >(grep -v -e '^$' -e 'WARNING' >&2)
[[ -s $out ]] || { echo "make_msi: wixl wrote no $out" >&2; exit 1; }
