#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The decimal symbol of the Windows number format: sets sDecimal in the prefix's registry
# under a given LocaleName, then runs the window's conversion and error tests on the real
# windows platform, which must read and write with that symbol and report the other one
# as not a number.
# Usage: check_decimal_symbol.sh UNIX_LOCALE LOCALE_NAME SYMBOL TEST_EXE -- WINE_RUN...
set -euo pipefail
unix_locale=$1 locale_name=$2 symbol=$3 test_exe=$4
shift 5
wine_run=("$@")
key='HKCU\Control Panel\International'

# Wine rewrites the number format from the Unix locale whenever that changes, so the
# Unix locale is set to match first, and the registry after it.
export LC_ALL=$unix_locale LANG=$unix_locale
value() {
    "${wine_run[@]}" reg query "$key" /v "$1" | tr -d '\r' | awk -v name="$1" '$1 == name {print $3}'
}
actual=$(value LocaleName)
if [[ $actual != "$locale_name" ]]; then
    echo "the prefix's LocaleName is '$actual' under $unix_locale, not $locale_name" >&2
    exit 1
fi
"${wine_run[@]}" reg add "$key" /v sDecimal /t REG_SZ /d "$symbol" /f >/dev/null
[[ $(value sDecimal) == "$symbol" ]] || { echo "sDecimal did not take '$symbol'" >&2; exit 1; }

# A real window is slow under Wine (seconds a case): the conversions each way, and the
# other symbol in each dialog. The window's start checks the symbol it was given.
QT_QPA_PLATFORM=windows KALVORIN_TEST_SEPARATOR=$symbol KALVORIN_TEST_FONT=default:9 "${wine_run[@]}" "$test_exe" -o -,txt \
    convertsClockTimes convertsDecimalHours "reportsAnErrorAndGoesOn:Command1: the other separator" \
    "reportsAnErrorAndGoesOn:Command2: the other separator"
