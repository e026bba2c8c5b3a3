#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Builds the MSI of the shipped folder with wixl, in the folder that holds the folder,
# kalvorin2.wxs, kalvorin2.ico and msi_close_program.dll (wixl finds files relative to the
# .wxs). The same folder and version give the same bytes on every build: see the steps below.
# Usage: make_msi.sh VERSION FOLDER_NAME OUTPUT
set -euo pipefail
version=$1 name=$2 out=$3
here=$(dirname "$0")
date=$("$here/../../scripts/source-date-epoch")

# wixl-heat names each folder with a random id (its files and components it names after
# their paths): each folder is named after its path here too.
stable_folder_ids() {
    local line id path=()
    local opening='^( *)<Directory Id="dir[0-9A-F]{32}" Name="([^"]*)">$'
    while IFS= read -r line; do
        if [[ $line =~ $opening ]]; then
            path+=("${BASH_REMATCH[2]}")
            id=$(IFS=/ && printf '%s' "${path[*]}" | sha1sum | cut -c 1-32 | tr a-f A-F)
            line="${BASH_REMATCH[1]}<Directory Id=\"dir$id\" Name=\"${BASH_REMATCH[2]}\">"
        elif [[ $line =~ ^\ *\</Directory\>$ ]]; then
            unset 'path[-1]'
        fi
        printf '%s\n' "$line"
    done
}
(cd "$name" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) | sed "s|^|$name/|" |
    wixl-heat -p "$name/" --component-group Files --var var.Folder --directory-ref INSTALLDIR \
        --win64 | stable_folder_ids >msi_files.wxs
[[ $(grep -c '<Directory ' msi_files.wxs) -eq $(grep -o 'Directory Id="dir[0-9A-F]*"' msi_files.wxs |
    sort -u | wc -l) ]] || { echo "make_msi: two folders with one id" >&2; exit 1; }

# The product code of this version, where Id="*" would have wixl draw a new one on every
# build: derived from the upgrade code and the version (a name-based UUID), so that every
# version is a product of its own, as a major upgrade needs.
upgrade_code=$(sed -n 's/.*UpgradeCode="\([0-9A-F-]*\)".*/\1/p' kalvorin2.wxs)
product_code=$(python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
    "$upgrade_code" "KALVORIN 2 $version")

# wixl's GLib warnings on the Package element's attributes it does not know are noise.
wixl -a x64 -D "Version=$version" -D "ProductCode=$product_code" -D "Folder=$name" -D Win64=yes \
    -o "$out" kalvorin2.wxs msi_files.wxs 2> >(grep -v -e '^$' -e 'WARNING' >&2)
[[ -s $out ]] || { echo "make_msi: wixl wrote no $out" >&2; exit 1; }
# The package code and the two times wixl writes into the summary information, whatever
# its caller says: the times become the commit's date, the code one derived from the MSI.
python3 "$here/set_msi_summary.py" "$out" "$date" >/dev/null
