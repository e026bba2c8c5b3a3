#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# The metainfo as the software centres' own validator judges it: any error or warning
# fails, but one. The program has no public web page, and no address is made up for one,
# so newer validators warn "url-homepage-missing"; that warning is shown and let through,
# and only that one. The package's lintian override names the same reason.
# Usage: check_metainfo.sh METAINFO
set -euo pipefail
metainfo=$1
let_through=url-homepage-missing

status=0
report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || status=$?
echo "$report"
# Issue lines read "E: id:line: tag ...", W for warnings, I and P for the rest.
issues=$(grep -E '^[EW]: ' <<<"$report" || true)
others=$(grep -vE "^W: [^ ]+ $let_through( |$)" <<<"$issues" || true)
if [[ -n $others ]]; then
    echo "FAIL: errors or warnings besides $let_through:"
    echo "$others"
    exit 1
fi
if [[ $status -ne 0 && -z $issues ]]; then
    echo "FAIL: appstreamcli ended with status $status and named no issue"
    exit 1
fi
if [[ -n $issues ]]; then
    echo "let through: $let_through (the program has no public web page, and none is made up)"
fi
echo "metainfo: no error, no warning besides $let_through"
