#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 KALVORIN
# Zips the shipped folder the same way every time: members sorted by name, without the
# extra fields that carry owners and times to the second, and with the times zip writes
# in local time taken in UTC, so that the zip is the same bytes in every time zone.
#
# Usage: zip-folder.sh ZIP PARENT FOLDER    zips PARENT/FOLDER as FOLDER/...
set -euo pipefail

zip=$1 parent=$2 folder=$3
rm -f "$zip"
cd "$parent"
find "$folder" | LC_ALL=C sort | TZ=UTC zip -q -X -@ "$zip"
