#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The MSI's codes and dates, which wixl would draw anew or take from the clock on every
# build: the MSI made again, elsewhere, in another time zone, is the same bytes; it is
# dated with the commit's date; an MSI of other content has another package code, and one
# of another version another product code too.
# Usage: check_msi_codes.sh MSI FOLDER MAKE_MSI
#   FOLDER is the shipped folder the MSI was made of, beside kalvorin2.wxs, kalvorin2.ico and
#   msi_close_program.dll.
set -euo pipefail
export LC_ALL=C.UTF-8
msi=$1 folder=$2 make_msi=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

name=$(basename "$folder")
work=$PWD/msi_codes
rm -rf "$work"
mkdir -p "$work/elsewhere"
cp -a "$folder" "$(dirname "$folder")/kalvorin2.wxs" "$(dirname "$folder")/kalvorin2.ico" \
    "$(dirname "$folder")/msi_close_program.dll" \
    "$work/elsewhere/"

# The package code (the summary's revision number), the product code, and the two dates,
# from the tables as msiinfo exports them, with Windows' line ends.
codes() {
    local summary
    summary=$(TZ=UTC msiinfo export "$1" _SummaryInformation | tr -d '\r')
    printf 'package %s\n' "$(sed -n 's/^9\t//p' <<<"$summary")"
    printf 'product %s\n' "$(msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p')"
    printf 'created %s\n' "$(sed -n 's/^12\t//p' <<<"$summary")"
    printf 'saved %s\n' "$(sed -n 's/^13\t//p' <<<"$summary")"
}
code() { codes "$1" | sed -n "s/^$2 //p"; }
make_one() {
    local version=$1 out=$2
    (cd "$work/elsewhere" && TZ=Pacific/Kiritimati bash "$make_msi" "$version" "$name" "$out") ||
        fail "make_msi.sh $version failed"
}

# At least a second after the build's, so that the clock would show.
sleep 1
make_one 1.00 "$work/again.msi"
cmp "$msi" "$work/again.msi" ||
    fail "made again, the MSI differs: $(diff <(codes "$msi") <(codes "$work/again.msi"))"

date=$("$(dirname "$make_msi")/../../scripts/source-date-epoch")
expected=$(date -u -d "@$date" '+%Y/%m/%d %H:%M:%S')
for field in created saved; do
    [[ $(code "$msi" $field) == "$expected" ]] ||
        fail "$field $(code "$msi" $field), not the commit's date $expected"
done
guid='^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$'
for field in package product; do
    [[ $(code "$msi" $field) =~ $guid ]] || fail "the $field code is no code: $(code "$msi" $field)"
done

# One byte more in a licence text: the same version, other content.
echo >>"$work/elsewhere/$name/licenses/LICENSES.txt"
make_one 1.00 "$work/changed.msi"
[[ $(code "$work/changed.msi" package) != "$(code "$msi" package)" ]] ||
    fail "other content, the same package code $(code "$msi" package)"
[[ $(code "$work/changed.msi" product) == "$(code "$msi" product)" ]] ||
    fail "the same version, another product code: $(code "$work/changed.msi" product)"

make_one 1.0.1 "$work/newer.msi"
for field in package product; do
    [[ $(code "$work/newer.msi" $field) != "$(code "$msi" $field)" ]] ||
        fail "another version, the same $field code $(code "$msi" $field)"
done
codes "$msi"
echo "the same bytes made again; a code of their own for other content and another version"
