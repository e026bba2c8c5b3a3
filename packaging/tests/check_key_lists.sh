#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The README's keyboard paragraphs and the KEYS section of both manual pages name the same
# keys and the same copy entries.
# Usage: check_key_lists.sh README ENGLISH_PAGE DANISH_PAGE
set -euo pipefail
readme=$1 english=$2 danish=$3

# Every key and entry the window knows, the longer names first where one holds another.
names='Ctrl\+Shift\+C|Ctrl\+C|Shift\+F10|Menu|Tab|Space|Enter|Escape|Left|Right|Kopiér resultat|Kopiér alle|Kopiér'
named() { { grep -owE "$names" || true; } | sort -u | tr '\n' ' '; }

readme_keys=$(sed -n '/^The whole window can be used from the keyboard/,/^A negative time in the right list/p' "$readme" | named)
english_keys=$(sed -n '/^\.SH KEYS/,/^\.SH OPTIONS/p' "$english" | named)
danish_keys=$(sed -n '/^\.SH TASTER/,/^\.SH TILVALG/p' "$danish" | named)

echo "README:  $readme_keys"
echo "English: $english_keys"
echo "Danish:  $danish_keys"
[[ -n $readme_keys ]] || { echo "FAIL: the README names no key"; exit 1; }
[[ $english_keys == "$readme_keys" ]] || { echo "FAIL: the English page differs from the README"; exit 1; }
[[ $danish_keys == "$readme_keys" ]] || { echo "FAIL: the Danish page differs from the README"; exit 1; }
echo "the same keys and entries in the README and both manual pages"
